/*
 * Drives a fleeing minion left at a constant speed, and retires it once it is past the camera's
 * left wall.
 */
#include "enemies/bosses/enemy_fear_run.h"

#include "battle/camera/camera_controller.h"
#include "enemies/bosses/mini_boss3_controller.h"
#include "engine/core/fields.h"
#include "engine/physics/rigidbody.h"

namespace zentrix {

void EnemyFearRun::ReadFields(Fields& fields) {
    myEnemy_ = Object().GetInParents<MiniBoss3Controller>();
    rid_ = Object().Get<Rigidbody>();
    fields.Read("speed", speed_);
}

void EnemyFearRun::OnFrame(float) {
    if (rid_) rid_->SetVelocityX(-speed_);
    if (Position().x < CameraController::instance->WallX(kLeftWall)) Vanish();
}

void EnemyFearRun::Vanish() {
    // A minion with a master must leave its list, or the list would go on holding one that is
    // switched off.
    if (myEnemy_) std::erase(myEnemy_->enemyfearruns, this);
    SetActive(false);
}

}  // namespace zentrix
