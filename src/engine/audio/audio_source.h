#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace zentrix {

class Mixer;

// Plays one clip of its own, streamed, and any number of overlapping one-shots. Sound goes on while the game is
// paused and while the source is muted; switching the source off stops all of it.
class AudioSource : public Component {
public:
    // Read when the clip starts.
    bool loop = false;
    // Starts the clip each time the source is switched on.
    bool playOnStart = false;

    // Stops the clip that was playing.
    void SetClip(std::string_view name);
    const std::string& Clip() const { return clip_; }

    // From the beginning, even if it is playing.
    void Play();
    void Stop();
    // Of the source's own clip. It follows the frames, not the device, so that a run can be repeated exactly.
    bool IsPlaying() const;

    void PlayOneShot(std::string_view name);

    void SetMute(bool mute);

    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    static Mixer* RunningMixer();
    float Gain() const { return mute_ ? 0 : volume_; }

    std::string clip_;
    float volume_ = 1;
    bool mute_ = false;
    float playsUntil_ = 0;
};

}  // namespace zentrix
