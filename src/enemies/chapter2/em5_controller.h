#pragma once

#include "enemies/behaviours/patrolling_gunner.h"

namespace zentrix {

// The cobra: fires its three rockets, folds the launcher away and goes on with its gun.
class EM5Controller : public PatrollingGunner {
public:
    EM5Controller();

    void ReadFields(Fields& fields) override;
    void Init() override;

private:
    void Fight(float deltaTime) override;
    void RaiseGun() override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;
    void AfterRocket();
    void ShootNormal(float deltaTime);

    AnimationRef targetAnim_;  // the pose with the gun; the rig's own aiming pose holds the launcher out
    bool isGrenadeStage_ = true;
};

}  // namespace zentrix
