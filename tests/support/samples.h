#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace zentrix {

inline float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The root mean square, in decibels below full scale.
inline double LevelOf(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

}  // namespace zentrix
