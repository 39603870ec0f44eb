#pragma once

#include <cstdint>
#include <utility>

#include "engine/Service.h"

namespace glimmora {

/// The game's one source of chance. The same seed gives the same draws on every machine.
class Random final : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    void reseed(std::uint64_t seed) { _state = seed; }

    /// Uniform in [0, 1).
    double next();
    /// One of 0 to count - 1; 0 when count is 0.
    int below(int count) { return static_cast<int>(next() * count); }
    /// Uniform in [low, high).
    double between(double low, double high) { return low + next() * (high - low); }

    template <class List>
    const auto& pick(const List& list) {
        return list[below(static_cast<int>(list.size()))];
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(list.size()); i > 1; --i) std::swap(list[i - 1], list[below(i)]);
    }

private:
    std::uint64_t _state;
};

}  // namespace glimmora
