/*
 * Slows the hero for as long as contact lasts by setting flags on the shared PlayerController, and
 * clears them when contact ends or the pool is switched off. Overlapping pools share these flags:
 * leaving one clears them, and the other sets them again on its next contact step.
 */
#include "enemies/projectiles/arena_slow_enemy4.h"

#include "battle/hero/player_controller.h"
#include "enemies/base/hero_side.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace zentrix {
namespace {

// All in per cent.
constexpr float kSlowRate = 30;
constexpr float kPoisonSlowRate = 45;
constexpr float kHealthLostEachSecond = 5;

}  // namespace

void ArenaSlowEnemy4::ReadFields(Fields& fields) {
    fields.Read("damage", damage);
}

void ArenaSlowEnemy4::OnContactStay(Collider& other) {
    if (!IsHero(other)) return;
    PlayerController& hero = *PlayerController::instance;
    hero.isSlow = true;
    hero.slowRate = damage ? kPoisonSlowRate : kSlowRate;
    if (!damage) return;
    hero.isLowJump = true;
    // Starts at zero, so the first touch hurts at once; after that it hurts about once a second.
    timedamage_ -= Time::Delta();
    if (timedamage_ > 0) return;
    timedamage_ = 1;
    // A share of the health left, so the bites shrink: 10 at 200, 5 at 100.
    hero.TakeDamage(hero.health / 100 * kHealthLostEachSecond, true);
}

void ArenaSlowEnemy4::OnContactEnd(Collider& other) {
    if (!IsHero(other)) return;
    PlayerController::instance->isSlow = false;
    if (damage) PlayerController::instance->isLowJump = false;
}

void ArenaSlowEnemy4::OnSwitchedOff() {
    if (PlayerController* hero = PlayerController::instance) hero->isSlow = hero->isLowJump = false;
}

}  // namespace zentrix
