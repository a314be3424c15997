#pragma once

namespace zentrix {

enum class HeroVoice {
    hit,
    die,
    reload,
    meleeSwing,
    meleeHit,
    critHit,
    combo2,
    combo4,
    combo6,
    combo8,
    combo10,
    comboMax,
    letGo,
    win,
    lose
};

// In the voice of hero 0 or 1; any other says nothing.
void PlayHeroVoice(HeroVoice voice, int hero);

}  // namespace zentrix
