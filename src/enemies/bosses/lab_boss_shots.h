#pragma once

#include "enemies/projectiles/homing.h"
#include "enemies/projectiles/hopping.h"
#include "enemies/projectiles/lobbed.h"

namespace zentrix {

// Hangs at the muzzle for a second before it homes.
class BulletMachineGunBoss2 : public rocketEnemyV2 {
public:
    BulletMachineGunBoss2() : rocketEnemyV2(Launch::fromRest, 1, 1) {}
};

using BulletMiniBoss2 = BulletMachineGunBoss2;
using GrenadeBoss2 = GrenadeEnemyN3;
using RocketBoss2 = BulletEnemyV1;

// The core's ball: it hops along the floor with the velocity `dir1`, and falls through platforms.
class EnergyBoss2 : public HoppingBullet {
public:
    EnergyBoss2();
};

// Hangs for half a second, then flies along its down axis.
class SuperBulletMiniBoss2 : public BulletEnemy {
public:
    SuperBulletMiniBoss2() : BulletEnemy(Launch::fromRest) {}

    void OnSwitchedOn() override { StartTask(Fly()); }

private:
    Task Fly();
};

}  // namespace zentrix
