/*
 * Turns a source's settings into orders for the mixer, with the source's own address marking its
 * voices. Whether a clip is playing is judged by a stored end time and not by the mixer, so the
 * answer is the same without a device. Every order to a mixer that may not be running goes through
 * a null check.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/assets.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace zentrix {

void AudioSource::SetClip(std::string_view name) {
    Stop();
    clip_ = name;
}

void AudioSource::Play() {
    // The old clip ends even if the source is off or the new one cannot be found.
    Stop();
    Audio* audio = Audio::Find();
    const Audio::Clip* clip = audio && IsOn() ? audio->FindClip(clip_) : nullptr;
    if (!clip) return;
    // Set before the mixer is asked for, so that IsPlaying also holds where there is no sound.
    playsUntil_ = loop ? std::numeric_limits<float>::infinity() : Time::RealNow() + clip->seconds;
    if (Mixer* mixer = audio->StartMixer()) mixer->PlayStream(this, Audio::Open(clip_), loop, Gain());
}

void AudioSource::Stop() {
    playsUntil_ = 0;
    if (Mixer* mixer = RunningMixer()) mixer->StopStream(this);
}

bool AudioSource::IsPlaying() const {
    return Time::RealNow() < playsUntil_;
}

void AudioSource::PlayOneShot(std::string_view name) {
    Audio* audio = Audio::Find();
    Audio::Clip* clip = audio && IsOn() ? audio->FindClip(name) : nullptr;
    Mixer* mixer = clip ? audio->StartMixer() : nullptr;
    if (!mixer) return;
    // The first one-shot of a clip opens its decoder; later ones, from whatever source, share the
    // samples.
    if (!clip->oneShot) clip->oneShot = std::make_unique<EffectClip>(Audio::Open(name));
    mixer->PlayOneShot(this, *clip->oneShot, Gain());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (Mixer* mixer = RunningMixer()) mixer->SetGain(this, Gain());
}

void AudioSource::ReadFields(Fields& fields) {
    fields.Read("clip", clip_);
    fields.Read("loop", loop);
    fields.Read("volume", volume_);
    fields.Read("playOnStart", playOnStart);
    if (!clip_.empty() && !Assets::Exists(Audio::FileOf(clip_))) fields.Member("clip").Fail("no such clip");
}

void AudioSource::OnSwitchedOn() {
    if (playOnStart) Play();
}

void AudioSource::OnSwitchedOff() {
    playsUntil_ = 0;
    // Unlike Stop, this also ends the source's one-shots.
    if (Mixer* mixer = RunningMixer()) mixer->StopAll(this);
}

Mixer* AudioSource::RunningMixer() {
    const Audio* audio = Audio::Find();
    return audio ? audio->RunningMixer() : nullptr;
}

}  // namespace zentrix
