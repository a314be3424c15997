#pragma once

#include "enemies/base/bullet_enemy.h"

namespace zentrix {

// Falls from rest onto a marker that warns where it will land.
class BoomEnemy : public BulletEnemy {
public:
    BoomEnemy() : BulletEnemy(Launch::fromRest) {}

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnContact(Collider& other) override;

private:
    void Hit() override;

    Handle<SceneObject> targetboom_;
};

}  // namespace zentrix
