#pragma once

#include "enemies/behaviours/melee_chaser.h"

namespace zentrix {

// The raider: a quick blade. With `jumpOut` it is the pilot of a wrecked walker, safe until it has landed.
class Enemy5Controller : public MeleeChaser {
public:
    Enemy5Controller() : MeleeChaser(EnemyType::enemy5, soundGame::sounde5die, {.idlesOnStop = false}) {}

    void OnAuthoringCheck() override;
    void Init() override;
    void Active() override;

private:
    void Act(float deltaTime) override;
    void OnComplete(const Playback& entry) override;

    bool authoredFollowPath_ = false;
};

}  // namespace zentrix
