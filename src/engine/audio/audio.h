#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace zentrix {

class AudioSource;
class EffectClip;
class Mixer;
class OggStream;

// The sound device and the clips, which are the files assets/audio/<name>.ogg. The game plays through AudioSource.
// Nothing is opened before the first sound, and the game behaves the same with and without a device.
class Audio : public Service<Audio> {
public:
    explicit Audio(bool useDevice);
    ~Audio();

    // Scales everything that is heard.
    void SetVolume(float volume);

    static std::string FileOf(std::string_view clip);

    // Reads how long each clip is, which its first play would otherwise do in the middle of the action.
    void ReadAllClips();

private:
    friend class AudioSource;

    struct Clip {
        float seconds;
        std::unique_ptr<EffectClip> oneShot;
    };

    // Null for a clip that cannot be read, which is reported as a fault the first time.
    Clip* FindClip(std::string_view name);
    static OggStream Open(std::string_view clip);
    // Null when nothing can be heard. The first call opens the device.
    Mixer* StartMixer();
    Mixer* RunningMixer() const { return device_ != 0 ? mixer_.get() : nullptr; }

    std::map<std::string, Clip, std::less<>> clips_;
    std::unique_ptr<Mixer> mixer_;
    bool shouldOpenDevice_;
    std::uint32_t device_ = 0;
};

}  // namespace zentrix
