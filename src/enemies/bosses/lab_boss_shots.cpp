/*
 * Sets the energy ball to hop on ground alone, and launches the other shot after its wait.
 */
#include "enemies/bosses/lab_boss_shots.h"

#include "battle/layers.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"

namespace zentrix {

EnergyBoss2::EnergyBoss2() : HoppingBullet({Layer::Ground}) {}

Task SuperBulletMiniBoss2::Fly() {
    co_await WaitSeconds(0.5f);
    // The axis is read after the wait, so the rotation at that moment decides the course.
    rid->SetVelocity(Object().Up() * -speed);
}

}  // namespace zentrix
