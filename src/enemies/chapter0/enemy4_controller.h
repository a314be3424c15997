#pragma once

#include "enemies/behaviours/grenadier_gunner.h"

namespace zentrix {

// The grenadier: one or two grenades, then two shots.
class Enemy4Controller : public GrenadierGunner {
public:
    Enemy4Controller()
        : GrenadierGunner(EnemyType::enemy4, soundGame::sounde4die,
                          {.grenades = {1, 2}, .shots = {2, 2}, .shotDamage = &EnemyBase::damage2}) {}
};

}  // namespace zentrix
