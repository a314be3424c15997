#pragma once

#include "enemies/behaviours/grenadier_gunner.h"

namespace zentrix {

// The chemist: one or two flasks, then three shots.
class EnemyN3Controller : public GrenadierGunner {
public:
    EnemyN3Controller()
        : GrenadierGunner(EnemyType::enemyn3, soundGame::soundEN3die,
                          {.grenades = {1, 2}, .shots = {3, 3}, .pace = 0.5f}) {}

    void Init() override {
        GrenadierGunner::Init();
        previousState = EnemyState::attack;
    }
};

}  // namespace zentrix
