#pragma once

#include "enemies/behaviours/death_run.h"
#include "enemies/behaviours/patrolling_gunner.h"

namespace zentrix {

// The vulture: every shot of a volley goes to where the hero stood at the first. It dies with its tail on fire.
class EM4Controller : public PatrollingGunner {
public:
    EM4Controller() : PatrollingGunner(EnemyType::em4, soundGame::sounde5die) {}

    void Init() override;
    void OnUpdate(float deltaTime) override;
    void Dead() override;

private:
    void Fight(float deltaTime) override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;

    DeathRun deathRun_;
    bool checkdirPlayer_ = false;  // the volley's aim is fixed
};

}  // namespace zentrix
