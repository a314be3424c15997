#pragma once

#include "enemies/behaviours/rocket_flyer.h"

namespace zentrix {

// The overseer: a rocket trooper that fires as its attack ends, so the last rocket leaves as it sets off.
class EnemyVN2Controller : public RocketFlyer {
public:
    EnemyVN2Controller() : RocketFlyer(EnemyType::enemyvn2, soundGame::soundv2die) {}

private:
    void OnComplete(const Playback& entry) override {
        RocketFlyer::OnComplete(entry);
        if (entry.animation == aec.attack1) FireTrooperRocket();
    }
};

}  // namespace zentrix
