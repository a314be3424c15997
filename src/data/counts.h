#pragma once

#include <algorithm>
#include <limits>

namespace zentrix {

// Coins, gems and counts stop at the ends of their range instead of wrapping round.
inline int Saturated(double value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int SaturatedSum(int count, int added) {
    return Saturated(static_cast<double>(count) + added);
}

inline void AddSaturating(int& count, int added) {
    count = SaturatedSum(count, added);
}

}  // namespace zentrix
