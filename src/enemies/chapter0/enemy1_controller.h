#pragma once

#include "enemies/behaviours/melee_chaser.h"

namespace zentrix {

// The brute: two or three chops, then a slam.
class Enemy1Controller : public MeleeChaser {
public:
    Enemy1Controller() : MeleeChaser(EnemyType::enemy1, soundGame::sounde1die, {.afterFall = EnemyState::idle}) {}

    void Init() override;

private:
    void Strike() override;
    Collider* BoxOf(AnimationRef animation) const override;
    void OnComplete(const Playback& entry) override;
    void PlanCombo();
};

}  // namespace zentrix
