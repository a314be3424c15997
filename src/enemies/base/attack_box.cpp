/*
 * Passes the owner's first or second damage to whatever the box touches on the hero's side, then
 * applies the stun and the switching off that its fields ask for.
 */
#include "enemies/base/attack_box.h"

#include "battle/hero/player_controller.h"
#include "enemies/base/enemy_base.h"
#include "enemies/base/hero_side.h"
#include "engine/core/fields.h"

namespace zentrix {
namespace {

constexpr float kCritPercent = 30;

}  // namespace

void AttackBox::ReadFields(Fields& fields) {
    myEnemy = fields.Get("myEnemy", Object().GetInParents<EnemyBase>());
    if (!myEnemy) fields.Fail("belongs to no enemy");
    fields.Read("index", index);
    fields.Read("critHit", critHit);
    fields.Read("stun", stun);
    fields.Read("isflame", isflame);
}

void AttackBox::OnContact(Collider& other) {
    if (index != 0 && index != 1) return;
    float damage = index == 0 ? myEnemy->damage1 : myEnemy->damage2;
    // A critical box adds 30 per cent: 50 becomes 65.
    if (critHit) damage += damage / 100 * kCritPercent;
    // A contact that did no harm neither stuns nor uses up a flame.
    if (!HurtHeroSide(other, damage)) return;
    if (stun && IsHero(other)) PlayerController::instance->Stun();
    if (isflame) SetActive(false);
}

}  // namespace zentrix
