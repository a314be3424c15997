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
    GameController& game = *GameController::instance;
    const AutoTarget* nearest = reload ? nullptr : game.NearestTarget(Position());
    if (!nearest || Distance(Position(), nearest->Origin()) < kPointBlank) return SelectNonTarget(Facing());

    target = nearest->Position();
    haveTarget = true;
    game.targetDetectSprite->SetPosition(target);
    game.targetDetectSprite->SetActive(true);
    SetFlipX(target.x < Position().x);
}

void PlayerController::SelectNonTarget(Vec2 direction) {
    GameController::instance->targetDetectSprite->SetActive(false);
    target = GetTargetFromDirection(posGun(), reload ? Facing() : direction, target);
    haveTarget = false;
}

}  // namespace zentrix
