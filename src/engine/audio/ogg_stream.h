#pragma once

#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace zentrix {

// Every clip is baked at this rate, so nothing is resampled.
inline constexpr int kSampleRate = 44100;

// Decodes one Ogg Vorbis file piece by piece.
class OggStream {
public:
    // Throws ContentError unless the file is mono or stereo sound at kSampleRate.
    explicit OggStream(const std::string& path);

    int Channels() const { return channels_; }
    std::size_t Frames() const { return frames_; }

    // Fills `samples` with interleaved frames and returns how many samples it wrote: fewer only at the end.
    std::size_t Read(std::span<float> samples);
    void Rewind();

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> file_;
    int channels_ = 0;
    std::size_t frames_ = 0;
};

}  // namespace zentrix
