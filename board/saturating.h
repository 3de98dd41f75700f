#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

// a + b, held at the ends of the int range instead of overflowing: the board's counters are
// public and may hold anything, and a very long run must not wrap a score.
inline int SaturatingAdd(int a, int b) {
    const std::int64_t n = std::int64_t{a} + b;
    return static_cast<int>(std::clamp<std::int64_t>(n, INT_MIN, INT_MAX));
}
