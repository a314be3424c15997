/*
 * Decides what happens to whatever falls into a kill zone. Enemies and their shots are switched
 * off at once; the companion and the hero take damage and, if they still have health, are put
 * back.
 */
#include "battle/map/destroy_all.h"

#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/layers.h"
#include "battle/sound/sound_controller.h"
#include "battle/support/npc_controller.h"
#include "engine/physics/collider.h"

namespace zentrix {
namespace {

constexpr LayerMask kSweptAway{Layer::Enemy, Layer::EnemyShot, Layer::BossShot, Layer::BossBlob, Layer::EnemyProp};
constexpr float kCompanionToll = 10;  // per cent of the hero's maximum health

}  // namespace

void DestroyAll::OnContact(Collider& other) {
    SceneObject& victim = other.Object();
    if (kSweptAway.Has(victim.layer)) return victim.SetActive(false);

    const GameController& game = *GameController::instance;
    // Enemy bodies on EnemyAlt are not in kSweptAway and leave here untouched.
    if (victim.layer != Layer::Hero || game.gameState == GameState::gameover) return;
    PlayerController& hero = *PlayerController::instance;
    // The companion shares the hero's layer, so the tag tells them apart. A hero with a maximum of
    // 500 costs it 50 health.
    if (victim.tag == Tag::NPC) {
        NPCController& companion = *game.npcController;
        companion.TakeDamage(hero.maxHealth / 100 * kCompanionToll, false);
        if (companion.health > 0) companion.ResetPosRevive();
        return;
    }
    PlaySound(soundGame::soundroixuongnuoc);
    // The blow equals all the health left, so the hero is put back only if TakeDamage leaves some.
    hero.TakeDamage(hero.health, false);
    if (hero.health > 0) hero.ResetPosRevive(false, 0);
}

}  // namespace zentrix
