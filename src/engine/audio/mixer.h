#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/effect_clip.h"
#include "engine/audio/limiter.h"

namespace zentrix {

// Sums what is playing. The game's thread gives the orders and the device's thread calls Render.
class Mixer {
public:
    // Only tells whose voices are whose, and is never followed.
    using Owner = const void*;

    Mixer();

    void PlayStream(Owner owner, OggStream stream, bool loop, float gain);
    // The clip must outlive the mixer.
    void PlayOneShot(Owner owner, EffectClip& clip, float gain);
    // Changes and stops fade over one block, so that they do not click.
    void SetGain(Owner owner, float gain);
    void StopStream(Owner owner);
    void StopAll(Owner owner);
    void SetVolume(float volume);

    // Fills a whole number of blocks.
    void Render(std::span<float> output);

private:
    struct Voice {
        Owner owner;
        float gain;
        float targetGain;
        std::optional<OggStream> stream = {};
        bool loop = false;
        EffectClip* oneShot = nullptr;
        std::size_t position = 0;
        bool ending = false;

        void Stop();
        std::size_t Read(std::span<float> samples);
        void AddTo(SoundBlock& block);
    };

    std::mutex mutex_;
    std::vector<Voice> voices_;
    float volume_ = 1;
    Limiter oneShotLimiter_;
    Limiter outputLimiter_;
};

}  // namespace zentrix
