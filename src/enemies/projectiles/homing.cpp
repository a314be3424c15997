/*
 * Steers the rocket in the fixed step while locked_ is set; the task Home opens and closes that
 * window.
 */
#include "enemies/projectiles/homing.h"

#include "enemies/base/hero_side.h"
#include "engine/core/fields.h"
#include "engine/physics/rigidbody.h"

namespace zentrix {
namespace {

constexpr float kTurningGain = 0.005f;

}  // namespace

void rocketEnemyV2::ReadFields(Fields& fields) {
    BulletEnemy::ReadFields(fields);
    fields.Read("turning", firstTurning_);
}

void rocketEnemyV2::OnSwitchedOn() {
    BulletEnemy::OnSwitchedOn();
    // The last flight raised it, so a reused rocket must start afresh.
    turning_ = firstTurning_;
    locked_ = false;
    StartTask(Home());
}

Task rocketEnemyV2::Home() {
    co_await WaitSeconds(lockDelay_);
    locked_ = true;
    // With the default share of 1 / 2.5, a timeExist of 5 gives 2 seconds of homing.
    co_await WaitSeconds(timeExist * homingShare_);
    locked_ = false;
}

// In the fixed step, so that it stands still while the game is paused.
void rocketEnemyV2::OnFixedStep(float deltaTime) {
    if (locked_) {
        const float heading = LerpAngle(Object().Up().Degrees(), (HeroPosition() - Position()).Degrees(), turning_);
        PointUpAxis(Vec2::FromDegrees(heading));
        // Grows by step, not by time: 20 steps add 0.1.
        turning_ += kTurningGain;
        // Launches again, so that the flight follows the new up axis.
        Init(Launch::alongUp);
    }
    BulletEnemy::OnFixedStep(deltaTime);
}

}  // namespace zentrix
