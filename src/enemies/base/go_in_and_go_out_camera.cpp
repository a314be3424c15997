/*
 * Turns an enemy's entering and leaving of the view into its incam flag, its place among the
 * targets and its hold on the camera. Dead enemies are ignored both ways, as Dead() has already
 * removed them from the targets.
 */
#include "enemies/base/go_in_and_go_out_camera.h"

#include "battle/camera/camera_controller.h"
#include "battle/game_controller.h"
#include "enemies/base/enemy_base.h"
#include "engine/core/fields.h"

namespace zentrix {

void GoInAndGoOutCamera::ReadFields(Fields& fields) {
    myEnemyBase = fields.Get("myEnemyBase", Object().GetInParents<EnemyBase>());
    if (!myEnemyBase) fields.Fail("belongs to no enemy");
    fields.Read("enemyNotJoinAutoTarget", enemyNotJoinAutoTarget);
    fields.Read("frameOn", frameOn);
}

void GoInAndGoOutCamera::OnEnterView() {
    EnemyBase& enemy = *myEnemyBase;
    if (enemy.IsDead()) return;
    enemy.originPos = enemy.Origin();
    enemy.incam = true;
    enemy.frameOn |= frameOn;
    // This also skips the camera hold at the end, not only the targeting.
    if (enemyNotJoinAutoTarget) return;

    const CameraController& camera = *CameraController::instance;
    if (enemy.takeDamageBox && !enemy.jumpOut) {
        enemy.JoinTargets();
        if (enemy.Origin().x > camera.Position().x) GameController::instance->ResetActiveRight();
        if (enemy.Origin().x < camera.Position().x) GameController::instance->ResetActiveLeft();
    }
    // A placed enemy holds the camera in any case, an automatically spawned one only while
    // CheckPoint() is false.
    if (!enemy.enemyAutoSpawn || !camera.CheckPoint()) enemy.HoldCamera();
}

void GoInAndGoOutCamera::OnLeaveView() {
    if (myEnemyBase->IsDead()) return;
    myEnemyBase->incam = false;
    if (GameController::instance) GameController::instance->RemoveTarget(myEnemyBase);
}

}  // namespace zentrix
