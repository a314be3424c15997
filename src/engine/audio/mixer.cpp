/*
 * Keeps a list of voices and sums them block by block into the device's buffer. One-shots are
 * added and limited first, then the streams join them and the sum is limited again. The orders
 * only change the list or a voice's target gain, and the next block carries them out. One mutex
 * guards all of this, so a long order would hold up the device's thread.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace zentrix {

namespace {

// One-shots are limited apart from the rest and leave it room, so the music stays level under any barrage.
constexpr float kOneShotCeiling = 0.6f;
constexpr float kOutputCeiling = 0.97f;
constexpr std::size_t kMaxVoices = 96;

}  // namespace

Mixer::Mixer() : oneShotLimiter_(kOneShotCeiling), outputLimiter_(kOutputCeiling) {
    // Streams, and voices still fading out, can take the list past kMaxVoices; the spare room
    // avoids allocating under the lock.
    voices_.reserve(2 * kMaxVoices);
}

void Mixer::PlayStream(Owner owner, OggStream stream, bool loop, float gain) {
    const std::lock_guard lock(mutex_);
    // A stream starts from silence and fades in over its first block, while a one-shot starts at
    // full gain and keeps its attack.
    voices_.push_back({.owner = owner, .gain = 0, .targetGain = gain, .stream = std::move(stream), .loop = loop});
}

void Mixer::PlayOneShot(Owner owner, EffectClip& clip, float gain) {
    const std::lock_guard lock(mutex_);
    if (voices_.size() >= kMaxVoices) {
        // Under this many others, nobody hears the oldest one go.
        const auto oldest = std::ranges::find_if(voices_, [](const Voice& voice) { return voice.oneShot; });
        if (oldest != voices_.end()) voices_.erase(oldest);
    }
    voices_.push_back({.owner = owner, .gain = gain, .targetGain = gain, .oneShot = &clip});
}

void Mixer::SetGain(Owner owner, float gain) {
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.owner == owner) voice.targetGain = gain;
    }
}

void Mixer::StopStream(Owner owner) {
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.owner == owner && voice.stream) voice.Stop();
    }
}

void Mixer::StopAll(Owner owner) {
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.owner == owner) voice.Stop();
    }
}

void Mixer::SetVolume(float volume) {
    const std::lock_guard lock(mutex_);
    volume_ = volume;
}

void Mixer::Render(std::span<float> output) {
    const std::lock_guard lock(mutex_);
    // A buffer of 1024 samples takes four rounds of 256. A remainder smaller than a block would
    // stay unwritten.
    for (SoundBlock block; output.size() >= block.size(); output = output.subspan(block.size())) {
        block.fill(0);
        for (Voice& voice : voices_) {
            if (voice.oneShot) voice.AddTo(block);
        }
        oneShotLimiter_.Process(block);
        for (Voice& voice : voices_) {
            if (voice.stream) voice.AddTo(block);
        }
        outputLimiter_.Process(block);
        std::ranges::transform(block, output.begin(), [this](float sample) { return sample * volume_; });
        // Voices are dropped only after they were mixed, so a stopped one gets its block of fading
        // out.
        std::erase_if(voices_, [](const Voice& voice) { return voice.ending; });
    }
}

void Mixer::Voice::Stop() {
    // Without an owner, a later SetGain cannot raise the voice again while it fades, even if the
    // same source has already started its next clip.
    owner = nullptr;
    targetGain = 0;
    ending = true;
}

std::size_t Mixer::Voice::Read(std::span<float> samples) {
    std::size_t count = oneShot ? oneShot->Read(position, samples) : stream->Read(samples);
    // Only streams are started with loop set, so there is a stream to rewind. The rest of the
    // block comes from the beginning, which leaves no gap at the seam.
    if (loop && count < samples.size()) {
        stream->Rewind();
        count += stream->Read(samples.subspan(count));
    }
    position += count;
    return count;
}

void Mixer::Voice::AddTo(SoundBlock& block) {
    const auto channels = static_cast<std::size_t>(oneShot ? oneShot->Channels() : stream->Channels());
    SoundBlock samples;
    const std::size_t frames = Read(std::span(samples).first(kBlockFrames * channels)) / channels;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // From gain 0 to target 1, frame 64 of 128 gets 0.5. The target itself is reached at the
        // start of the next block.
        const float level = gain + (targetGain - gain) * static_cast<float>(frame) / kBlockFrames;
        block[2 * frame] += level * samples[frame * channels];
        // With one channel this is the same sample as on the left; with two it is the second of
        // the pair.
        block[2 * frame + 1] += level * samples[frame * channels + channels - 1];
    }
    gain = targetGain;
    if (frames < kBlockFrames) ending = true;
}

}  // namespace zentrix
