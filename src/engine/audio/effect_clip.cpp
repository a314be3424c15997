/*
 * Serves a shared clip from 16-bit samples, decoding more only when a voice asks for what is not
 * there yet.
 */
#include "engine/audio/effect_clip.h"

#include <algorithm>

namespace zentrix {

namespace {
constexpr float kFullScale = 32767;
}

std::size_t EffectClip::Read(std::size_t first, std::span<float> samples) {
    // Only a voice that runs ahead of the stored samples decodes. It uses the caller's buffer as
    // scratch space, which the loop below overwrites.
    if (stream_ && first + samples.size() > samples_.size()) {
        const std::size_t decoded = stream_->Read(samples);
        for (const float sample : samples.first(decoded)) {
            samples_.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * kFullScale));
        }
        // A short read means the end, so the decoder and its file are let go.
        if (decoded < samples.size()) stream_.reset();
    }
    const std::size_t count = std::min(samples.size(), samples_.size() - first);
    for (std::size_t i = 0; i < count; ++i) samples[i] = samples_[first + i] / kFullScale;
    return count;
}

}  // namespace zentrix
