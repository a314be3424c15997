#pragma once

#include "enemies/base/bullet_enemy.h"

namespace zentrix {

// Flies along its up axis, and for a while turns it toward the hero, harder with every frame.
class rocketEnemyV2 : public BulletEnemy {
public:
    rocketEnemyV2() : rocketEnemyV2(Launch::alongUp, 0.05f, 1 / 2.5f) {}

    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnFixedStep(float deltaTime) override;

protected:
    // It locks on after `lockDelay` seconds, and lets go after that share of `timeExist`.
    rocketEnemyV2(Launch mode, float lockDelay, float homingShare)
        : BulletEnemy(mode), lockDelay_(lockDelay), homingShare_(homingShare) {}

private:
    Task Home();

    float lockDelay_;
    float homingShare_;
    float firstTurning_ = 0;
    float turning_ = 0;
    bool locked_ = false;
};

}  // namespace zentrix
