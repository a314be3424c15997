#pragma once

#include "enemies/behaviours/melee_chaser.h"

namespace zentrix {

// The specimen: runs the hero down and rakes with its claws.
class EnemyN1Controller : public MeleeChaser {
public:
    EnemyN1Controller()
        : MeleeChaser(EnemyType::enemyn1, soundGame::soundEN1Die, {.idlesOnStop = false, .turnsWhenNear = true}) {}

private:
    void OnEvent(const Playback& entry, const AnimationEvent& event) override {
        if (entry.animation == aec.attack1 && incam) PlaySound(soundGame::soundEN1Attack);
        MeleeChaser::OnEvent(entry, event);
    }
};

}  // namespace zentrix
