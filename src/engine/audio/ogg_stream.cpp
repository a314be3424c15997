/*
 * Wraps vorbisfile to deliver a file as interleaved float samples. The constructor turns away
 * whatever the mixer could not play as it is, so reading needs no conversion beyond interleaving.
 */
#include "engine/audio/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/assets.h"

namespace zentrix {

void OggStream::Closer::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

// The struct is zeroed because the closer clears it even when opening fails.
OggStream::OggStream(const std::string& path) : file_(new OggVorbis_File{}) {
    if (ov_fopen(path.c_str(), file_.get()) != 0) throw ContentError(path + ": missing, or not Ogg Vorbis");
    const vorbis_info& info = *ov_info(file_.get(), -1);
    const ogg_int64_t frames = ov_pcm_total(file_.get(), -1);
    // A file of several chained streams could change its rate or channels midway, so exactly one
    // is accepted.
    if (info.rate != kSampleRate || info.channels > 2 || frames <= 0 || ov_streams(file_.get()) != 1) {
        throw ContentError(path + ": not one mono or stereo sound at 44100 Hz");
    }
    channels_ = info.channels;
    frames_ = static_cast<std::size_t>(frames);
}

std::size_t OggStream::Read(std::span<float> samples) {
    std::size_t written = 0;
    // The library may return fewer frames than wanted, so it is asked until the span is full.
    while (const int wanted = static_cast<int>(samples.size() - written) / channels_) {
        float** planes = nullptr;
        const long frames = ov_read_float(file_.get(), &planes, wanted, nullptr);
        // Zero is the end and a negative number an error; the caller sees a short count for both.
        if (frames <= 0) break;
        for (long frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channels_; ++channel) samples[written++] = planes[channel][frame];
        }
    }
    return written;
}

void OggStream::Rewind() {
    ov_raw_seek(file_.get(), 0);
}

}  // namespace zentrix
