#pragma once

#include "enemies/behaviours/swaying_turret.h"

namespace zentrix {

// The mortar: lobs shells toward the hero's side.
class EnemyV1Controller : public SwayingTurret {
public:
    EnemyV1Controller() : SwayingTurret(EnemyType::enemyv1, 1) {}

private:
    void Fire() override { FireShell(BonePosition(boneBarrelGun), attackrank, bulletspeed1); }
};

}  // namespace zentrix
