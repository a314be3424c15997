#pragma once

#include "enemies/base/bullet_enemy.h"

namespace zentrix {

class ObjectPooler;

// Thrown along `dir`. Bursts on ground that it meets from above, and passes through a platform from below.
class GrenadeEnemyN3 : public BulletEnemy {
public:
    GrenadeEnemyN3() : BulletEnemy(Launch::byDir) {}

    void OnContact(Collider& other) override;

protected:
    void Hit() override;
    virtual ObjectPooler& Remains() const;
};

// Leaves a slowing pool in place of the blast.
class GrenadeEnemy4 : public GrenadeEnemyN3 {
    ObjectPooler& Remains() const override;
};

// Keeps its nose along its flight.
class BulletEnemyV1 : public GrenadeEnemyN3 {
public:
    void OnSwitchedOn() override;
    void OnAfterFrame(float deltaTime) override;
};

using RocketMNB3 = BulletEnemyV1;

// The velocity that reaches a marker in one second under a gravity of twice `lift`; none if it lies straight below.
Vec2 ThrowAtMarker(Vec2 from, Vec2 marker, float lift);

}  // namespace zentrix
