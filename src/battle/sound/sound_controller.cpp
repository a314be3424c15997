/*
 * Plays one-shot effects through one shared source and keeps sources muted as the stored switches
 * say. Follow applies a switch at once and subscribes the source to a signal. DisplaySetting
 * raises both signals, upon which each subscriber reads its switch anew.
 */
#include "battle/sound/sound_controller.h"

#include "data/data_utils.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"

namespace zentrix {

namespace {

void Follow(AudioSource& source, Signal<>& applied, bool (*isOn)()) {
    // Keeps the function and not its result, so that every later signal sees the current setting.
    const auto apply = [&source, isOn] { source.SetMute(!isOn()); };
    apply();
    // A pooled enemy asks again with each of its lives.
    applied.Disconnect(source);
    applied.Connect(source, apply);
}

}  // namespace

void SoundController::OnCreate() {
    if (instance) {
        Object().Destroy();
        // Without this return the surplus controller would go on to replace the first one as
        // instance.
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
    au = &Object().Add<AudioSource>();
    FollowSoundSwitch(*au);
}

void SoundController::PlaySound(soundGame currentSound) {
    const std::string_view clip = ClipOf(currentSound);
    // A sound without a clip name is passed over silently.
    if (instance && !clip.empty()) instance->au->PlayOneShot(clip);
}

void SoundController::DisplaySetting() {
    activeMusic.Raise();
    activeSoundEnemy.Raise();
}

void PlaySound(soundGame sound) {
    if (SoundController::instance) SoundController::instance->PlaySound(sound);
}

void FollowSoundSwitch(AudioSource& source) {
    Follow(source, SoundController::activeSoundEnemy, DataUtils::IsSoundOn);
}

void FollowMusicSwitch(AudioSource& source) {
    Follow(source, SoundController::activeMusic, DataUtils::IsMusicOn);
}

}  // namespace zentrix
