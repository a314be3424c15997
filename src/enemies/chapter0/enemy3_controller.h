#pragma once

#include "enemies/behaviours/patrolling_gunner.h"

namespace zentrix {

// The rifleman: bursts of one to three aimed shots.
class Enemy3Controller : public PatrollingGunner {
public:
    Enemy3Controller() : PatrollingGunner(EnemyType::enemy3, soundGame::sounde3die) {}

    void Init() override;

private:
    void Fight(float deltaTime) override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;
};

}  // namespace zentrix
