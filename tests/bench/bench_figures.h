#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace kalvo::bench {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What a benchmark prints of repeated runs: the best and the typical one.
struct Figures {
    double min = 0;
    double median = 0;
};

inline Figures summarise(std::vector<double> ms) {
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

}  // namespace kalvo::bench
