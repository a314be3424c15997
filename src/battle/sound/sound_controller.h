#pragma once

#include "battle/sound/sound_game.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace zentrix {

class AudioSource;

// Plays every sound effect, in battle and in the menus. The first one made lives until the game quits.
// The player's two switches only ever mute sources: what is muted plays on unheard.
class SoundController : public Component {
public:
    static inline Handle<SoundController> instance;
    // Raised when the switches are applied: for the enemies' and the hero's own sources, and for the music.
    static inline Signal<> activeSoundEnemy;
    static inline Signal<> activeMusic;

    AudioSource* au = nullptr;

    void PlaySound(soundGame currentSound);
    // Applies the stored switches to every source.
    void DisplaySetting();

    void OnCreate() override;
};

// Does nothing before there is a controller.
void PlaySound(soundGame sound);

// Mute the source unless that switch is on: now, and at every DisplaySetting for as long as the source lives.
void FollowSoundSwitch(AudioSource& source);
void FollowMusicSwitch(AudioSource& source);

}  // namespace zentrix
