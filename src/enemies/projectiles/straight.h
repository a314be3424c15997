#pragma once

#include "enemies/base/bullet_enemy.h"

namespace zentrix {

// Flies the way it is turned.
class BulletEnemy3 : public BulletEnemy {
public:
    BulletEnemy3() : BulletEnemy(Launch::alongRight) {}
};

using BulletEnemy6 = BulletEnemy3;
using BulletEN0Controller = BulletEnemy3;
using EnergyBulletMN3 = BulletEnemy3;

}  // namespace zentrix
