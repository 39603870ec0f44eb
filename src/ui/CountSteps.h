#pragma once

#include <string>
#include <vector>

#include "engine/TextField.h"

namespace glimmora {

/// Counts a field up to a number in a few jumps: through 0, 1, 2… when it is small, and through rising
/// random numbers below it when it is not.
struct CountSteps {
    std::string prefix;
    /// With fewer than this to count, the count is shorter.
    int steps = 8;
    Duration interval = 200ms;

    /// A number that does not is shown, and `done` called, before `run` returns.
    static bool takesTime(int value) { return value > 1; }

    /// What a count passes on its way to `value`, in rising order.
    std::vector<int> numbersBelow(int value) const;

    /// Counts from `base`. The count ends with the field.
    void run(TextField& field, int value, Action done = {}, int base = 0) const;
    /// Always takes the full time, so that counts side by side arrive together: a small number just stands still.
    void runFully(TextField& field, int value, Action done = {}) const;
    /// The same for any words: those `passed` on the way, one a step, then the `exact` ones.
    void showInTurn(TextField& field, const std::vector<std::string>& passed, std::string exact, Action done) const;
};

}  // namespace glimmora
