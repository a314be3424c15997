/*
 * Adds the firing to RocketFlyer: an event of the attack1 animation launches one rocket, and
 * events of other animations do nothing.
 */
#pragma once

#include "enemies/behaviours/rocket_flyer.h"

namespace zentrix {

// The rocket trooper.
class EnemyV2Controller : public RocketFlyer {
public:
    EnemyV2Controller() : RocketFlyer(EnemyType::enemyv2, soundGame::soundv2die) {}

private:
    void OnEvent(const Playback& entry, const AnimationEvent&) override {
        if (entry.animation == aec.attack1) FireTrooperRocket();
    }
};

}  // namespace zentrix
