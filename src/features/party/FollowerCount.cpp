/*
 * Chains two count-ups through callbacks: the new followers first, then, 500 ms after they finish,
 * the total, which alone carries the caller's `done`.
 */
#include "features/party/FollowerCount.h"

#include "ui/CountSteps.h"
#include "ui/SoundManager.h"

namespace glimmora::party {

void countFollowers(TextField& newField, int newFollow, TextField& totalField, int totalFollow, Action done) {
    const CountSteps count{.prefix = "X "};
    const auto countTotal = [count, &totalField, totalFollow, done = std::move(done)] {
        // The second sound depends on `takesTime` for the total; the first plays whatever the
        // number.
        if (CountSteps::takesTime(totalFollow)) SoundManager::getInstance().playFX(FXConstant::SUPERSTAR_COUNT);
        count.run(totalField, totalFollow, done);
    };
    SoundManager::getInstance().playFX(FXConstant::SUPERSTAR_COUNT);
    count.run(newField, newFollow, [&totalField, countTotal] { totalField.after(500ms, countTotal); });
}

}  // namespace glimmora::party
