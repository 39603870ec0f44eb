#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/Owner.h"

namespace glimmora {

template <class Work>
double millisecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Duration(std::chrono::steady_clock::now() - start).count();
}

inline double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at(std::min(values.size() - 1, values.size() * percent / 100));
}

/// GLIMMORA_BENCH_PAGES=1 asks for a line about each page.
inline bool listsPages() {
    return std::getenv("GLIMMORA_BENCH_PAGES") != nullptr;
}

}  // namespace glimmora
