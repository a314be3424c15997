#pragma once

#include "enemies/behaviours/melee_chaser.h"

namespace zentrix {

// The crocodile: throws three or four grenades, then comes on with its mace for good.
class EM3Controller : public MeleeChaser {
public:
    EM3Controller();

    void Init() override;
    void Active() override;

private:
    void Act(float deltaTime) override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;
    void Strike() override;
    Collider* BoxOf(AnimationRef animation) const override { return animation == aec.attack2 ? boxAttack1 : nullptr; }

    bool isGrenadeStage_ = true;
};

}  // namespace zentrix
