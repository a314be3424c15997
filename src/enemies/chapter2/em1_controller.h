#pragma once

#include "enemies/behaviours/grenadier_gunner.h"

namespace zentrix {

// The jackal: three or four shots, then as many grenades.
class EM1Controller : public GrenadierGunner {
public:
    EM1Controller()
        : GrenadierGunner(EnemyType::em1, soundGame::sounde5die,
                          {.grenades = {3, 4}, .shots = {3, 4}, .opensWithGrenades = false, .pace = 0.5f}) {}

    void Init() override {
        GrenadierGunner::Init();
        previousState = EnemyState::attack;
    }
};

}  // namespace zentrix
