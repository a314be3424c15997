#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "enemies/base/auto_target.h"
#include "engine/physics/physics.h"

namespace zentrix {

void PlayerController::SetFlipX(bool left) {
    if (left == FlipX()) return;
    skeletonAnimation->SetFlipX(left);
    // The marker turns with the hero: on its way across it would send shots out of the back of the gun.
    if (targetPos->localPosition.x * Facing().x < 0) targetPos->localPosition.x *= -1;
}

Vec2 PlayerController::GetTargetTranform() const {
    return targetPos->Position();
}

Vec2 PlayerController::GetTargetFromDirection(Vec2 muzzle, Vec2 direction, Vec2 previous) const {
    const RaycastHit hit = Physics::Raycast(muzzle, direction.Normalized(), 1000, layerTarget);
    return hit ? hit.point : previous;
}

void PlayerController::SelectTarget() {
    if (reload) return SelectNonTargetWhenReload();
    target = GetTarget();
    if (haveTarget) SetFlipX(target.x < Position().x);
}

void PlayerController::SelectNonTarget(Vec2 direction) {
    if (reload) return SelectNonTargetWhenReload();
    target = AimAlong(direction);
}

void PlayerController::SelectNonTargetWhenReload() {
    target = AimAlong(Facing());
}

// The nearest enemy, which gets the marker; straight ahead if there is none, or if it is too near to aim at.
Vec2 PlayerController::GetTarget() {
    const GameController& game = *GameController::instance;
    const AutoTarget* nearest = game.NearestTarget(Position());
    if (!nearest || Distance(Position(), nearest->Origin()) < kPointBlank) return AimAlong(Facing());
    haveTarget = true;
    game.targetDetectSprite->SetPosition(nearest->Position());
    game.targetDetectSprite->SetActive(true);
    return nearest->Position();
}

Vec2 PlayerController::AimAlong(Vec2 direction) {
    haveTarget = false;
    GameController::instance->targetDetectSprite->SetActive(false);
    return GetTargetFromDirection(GetOriginGun(), direction, target);
}

}  // namespace zentrix
