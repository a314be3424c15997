#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/ogg_stream.h"

namespace zentrix {

// A short clip that many voices share. It is decoded as its first voice goes along, so that no frame waits for it.
class EffectClip {
public:
    explicit EffectClip(OggStream stream) : channels_(stream.Channels()), stream_(std::move(stream)) {
        samples_.reserve(stream_->Frames() * static_cast<std::size_t>(channels_));
    }

    int Channels() const { return channels_; }
    // As OggStream::Read, from sample number `first`, which may be no further than any read has come.
    std::size_t Read(std::size_t first, std::span<float> samples);

private:
    int channels_;
    std::optional<OggStream> stream_;
    std::vector<std::int16_t> samples_;
};

}  // namespace zentrix
