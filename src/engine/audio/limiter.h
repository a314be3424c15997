#pragma once

#include <array>
#include <cstddef>

namespace zentrix {

// Sound is mixed in blocks of interleaved stereo, about 3 ms each.
inline constexpr std::size_t kBlockFrames = 128;
using SoundBlock = std::array<float, 2 * kBlockFrames>;

// Keeps a signal under a ceiling without distorting it: the output lags one block, so the gain is down before a peak.
class Limiter {
public:
    explicit Limiter(float ceiling) : ceiling_(ceiling) {}

    void Process(SoundBlock& block);

private:
    float ceiling_;
    float gain_ = 1;
    float heldAllows_ = 1;
    SoundBlock held_{};
};

}  // namespace zentrix
