/*
 * Finds the hero and passes damage to whichever of hero and companion was touched, telling them
 * apart by tag.
 */
#include "enemies/base/hero_side.h"

#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/layers.h"
#include "battle/support/npc_controller.h"
#include "engine/physics/collider.h"

namespace zentrix {

Vec2 HeroPosition() {
    return PlayerController::instance->Position();
}

bool IsHero(const Collider& collider) {
    return collider.Object().layer == Layer::Hero && collider.Object().tag != Tag::NPC;
}

// The result tells that the collider was on the hero's side, not that any health was lost.
bool HurtHeroSide(Collider& other, float damage) {
    if (other.Object().layer != Layer::Hero) return false;
    if (IsHero(other)) {
        PlayerController::instance->TakeDamage(damage, true);
    } else {
        GameController::instance->npcController->TakeDamage(damage, true);
    }
    return true;
}

}  // namespace zentrix
