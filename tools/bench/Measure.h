#pragma once

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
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

/// A goal of a benchmark, and whether this run met it.
struct Goal {
    std::string text;
    bool met;
};

/// Puts the goals on the benchmark's line, each marked [met] or [MISSED], and then the note.
inline void judge(benchmark::State& state, const std::vector<Goal>& goals, const std::string& note = "") {
    std::vector<std::string> verdicts;
    verdicts.reserve(goals.size());
    for (const auto& [text, met] : goals) verdicts.push_back(fmt::format("{} [{}]", text, met ? "met" : "MISSED"));
    state.SetLabel(fmt::format("{} {}{}", goals.size() == 1 ? "goal" : "goals:", fmt::join(verdicts, ", "),
                               note.empty() ? "" : "; " + note));
}

/// CPU time of the whole process, all threads, in milliseconds.
inline double processMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// GLIMMORA_BENCH_PAGES=1 asks for a line about each page.
inline bool listsPages() {
    return std::getenv("GLIMMORA_BENCH_PAGES") != nullptr;
}

}  // namespace glimmora
