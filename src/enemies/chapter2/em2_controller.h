#pragma once

#include "enemies/behaviours/melee_chaser.h"

namespace zentrix {

// The mummy: the fastest of the chasers.
class EM2Controller : public MeleeChaser {
public:
    EM2Controller() : MeleeChaser(EnemyType::em2, soundGame::sounde5die, {}) {}

    void Init() override {
        MeleeChaser::Init();
        previousState = EnemyState::idle;
    }
};

}  // namespace zentrix
