/*
 * Runs a dying enemy to one side until its time is up, then lays it down.
 */
#include "enemies/behaviours/death_run.h"

#include "enemies/base/enemy_base.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"

namespace zentrix {

void DeathRun::Begin(EnemyBase& enemy, float seconds, float speed) {
    const bool toTheRight = Random::Int(0, 1) == 1;
    enemy.SetFlipX(toTheRight);
    speedMove_ = toTheRight ? speed : -speed;
    timeLeft_ = seconds;
}

void DeathRun::Step(EnemyBase& enemy, float deltaTime) {
    if (!enemy.IsDead() || timeLeft_ <= 0) return;
    timeLeft_ -= deltaTime;
    enemy.rid->SetVelocityX(timeLeft_ > 0 ? speedMove_ : 0);
    // Reached once, as later steps return early. With 1 second and steps of 0.4, that is the third
    // step.
    if (timeLeft_ <= 0) enemy.skeletonAnimation->SetAnimation(0, enemy.aec.die, false);
}

}  // namespace zentrix
