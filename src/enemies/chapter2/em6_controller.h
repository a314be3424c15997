#pragma once

#include "enemies/behaviours/swaying_turret.h"

namespace zentrix {

// The scarab: hovers and fires level shells.
class EM6Controller : public SwayingTurret {
public:
    EM6Controller() : SwayingTurret(EnemyType::em6, 0) {}

private:
    void Fire() override { FireShell(BonePosition(boneBarrelGun), bulletspeed1, 0); }
};

}  // namespace zentrix
