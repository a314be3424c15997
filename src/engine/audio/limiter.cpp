#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace zentrix {

namespace {
// The share of the lost gain that returns with each block: most of it within 0.15 s.
constexpr float kRecovery = 0.02f;
}  // namespace

void Limiter::Process(SoundBlock& block) {
    float peak = ceiling_;
    for (const float sample : block) peak = std::max(peak, std::abs(sample));
    const float allows = ceiling_ / peak;
    const float target = std::min({gain_ + (1 - gain_) * kRecovery, heldAllows_, allows});

    block.swap(held_);
    for (std::size_t frame = 0; frame < kBlockFrames; ++frame) {
        const float gain = std::lerp(gain_, target, static_cast<float>(frame) / kBlockFrames);
        block[2 * frame] *= gain;
        block[2 * frame + 1] *= gain;
    }
    gain_ = target;
    heldAllows_ = allows;
}

}  // namespace zentrix
