/*
 * Carries the hero's health from the stats that AddProperties loads to death and back. A hit
 * passes the filters in TakeDamage, is shown by ShowHurt, and at zero health costs a life through
 * LoseLife or ends in DEAD. AddHealth is the way back up, for Regenerate as for a put-back by
 * ResetPosRevive, and it also undoes the low-health warning that ShowHurt began. The shield raised
 * at a put-back runs down in UpdateShield.
 */
#include "battle/display/line_blood.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/hud/ui_panel.h"
#include "battle/layers.h"
#include "battle/map/map_controller.h"
#include "battle/support/npc_controller.h"
#include "battle/support/parachute.h"
#include "data/data_controller.h"
#include "data/data_utils.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "publisher/ads/ads.h"

namespace zentrix {
namespace {

// Per cent of the maximum.
constexpr float kLowHealth = 10;
// Higher than kLowHealth, so healing that began at 10 per cent carries on past it: with a maximum
// of 200 it starts at 20 or less and stops above 40.
constexpr float kRegenLimit = 20;

constexpr float kRegenPeriod = 3;
constexpr float kShieldTime = 2;
constexpr int kLastStatRow = 3;

}  // namespace

// To be run once per hero: forceJump is raised in place, so a second run with a 10 per cent bonus
// would make it 21. Levels above kLastStatRow share that row.
void PlayerController::AddProperties() {
    const PlayerData& row = DataController::instance->playerData.at(GameController::instance->currentChar)
                                .playerData.at(std::min(DataUtils::heroInfo->level, kLastStatRow));
    const ItemShoes& shoes = DataUtils::itemShoes;
    const auto speed = static_cast<float>(row.MoveSpeed);
    damgeGrenade = static_cast<float>(row.DmgGrenade);
    // Both percentages are taken from the base speed: 5 with 20 gained and 10 lost gives 5.5.
    speedMoveMax = speed + speed * (shoes.moveSpeedIncrease - DataUtils::itemArmor.speedReduce) / 100;
    health = maxHealth = static_cast<float>(row.hp);
    missRate = DataUtils::itemArmor.defIncrease + DataUtils::itemHelmet.defIncrease;
    healthRateBonus = DataUtils::itemBag.totalAidDrop;
    healthRegenRate_ = DataUtils::itemBag.HealthRegeneration;
    forceJump += forceJump * shoes.jumpHeight / 100;
}

void PlayerController::OnContact(Collider& other) {
    if (other.Object().layer == Layer::GrenadeArea) TakeDamage(damgeGrenade / 3);
}

void PlayerController::TakeDamage(float damage, bool isNotDestroyAll) {
    GameController& game = *GameController::instance;
    // The shield stops only hits with isNotDestroyAll set; the others go through it.
    if (game.gameState == GameState::gameover || game.win || (isReviving && isNotDestroyAll)) return;
    // A missRate of 30 escapes on rolls 0 to 29; at 0 every hit lands.
    if (missRate > static_cast<float>(Random::Int(0, 99))) return;

    health -= damage;
    ShowHurt();
    game.OfferHealthPack();
    if (health > 0) return;
    if (TOTALLIFE > 1) {
        LoseLife();
    } else {
        DEAD();
    }
}

void PlayerController::ShowHurt() {
    const GameController& game = *GameController::instance;
    UIPanel& screen = *game.uiPanel;
    if (health > maxHealth * kLowHealth / 100) {
        // Skipped while the warning is already up, so the sound and the healing start once per
        // spell of low health.
        screen.takeDamgePanel->SetActive(true);
    } else if (!screen.lowHealth->IsActiveSelf()) {
        isregen_ = healthRegenRate_ > 0;
        if (!au->IsPlaying()) au->Play();
        screen.takeDamgePanel->SetActive(false);
        screen.lowHealth->SetActive(true);
    }
    ShowLineBlood();
    skeletonAnimation->Flash();
    game.PlayVoice(HeroVoice::hit);
}

void PlayerController::ShowLineBlood() {
    lineBlood_->Show(health, maxHealth);
}

void PlayerController::LoseLife() {
    Ads::Instance->ShowInterstialAd();
    ResetPosRevive(true, 100);
    // Lowered before it serves as the index: going from 3 lives to 2 hides heartImgs[2].
    --TOTALLIFE;
    GameController::instance->uiPanel->heartImgs.at(TOTALLIFE)->SetActive(false);
}

void PlayerController::DEAD() {
    GameController& game = *GameController::instance;
    game.DIE();
    PlayEnding(PlayerState::Die, apc_.dieAnim, false);
    game.PlayVoice(HeroVoice::die);
    au->Stop();
    isGround = isregen_ = false;
    health = timeRegen_ = 0;
    if (game.currentMap->isVIPProtect) game.npcController->Halt();
}

void PlayerController::Revive(int healthBonus) {
    GameController& game = *GameController::instance;
    // The first call leaves 1 behind, so later calls do nothing while the count stays above zero.
    if (std::exchange(game.reviveCount, 1) != 0) return;
    ResetPosRevive(true, healthBonus);
    // No pit throws back a companion who falls in while the battle is over.
    if (game.currentMap->isVIPProtect && !game.npcController->du->ProbeGround()) game.npcController->ResetPosRevive();
}

void PlayerController::AddHealth(float amount) {
    if (playerState == PlayerState::Die) return;
    health = std::min(health + amount, maxHealth);
    effecthealth_->SetActive(true);
    if (health > maxHealth * kLowHealth / 100) {
        au->Stop();
        GameController::instance->uiPanel->lowHealth->SetActive(false);
    }
    if (health > maxHealth * kRegenLimit / 100) isregen_ = false;
    ShowLineBlood();
}

void PlayerController::Regenerate(float deltaTime) {
    if (!isregen_ || (timeRegen_ -= deltaTime) > 0) return;
    // Must come before the timer is set, since this heal may clear isregen_.
    AddHealth(maxHealth * healthRegenRate_ / 100);
    // The next spell of low health heals at once.
    timeRegen_ = isregen_ ? kRegenPeriod : 0;
}

void PlayerController::RaiseShield() {
    isReviving = true;
    // A shield raised again starts over at the full time; what was left is not added.
    timereviving_ = kShieldTime;
    shield_->SetActive(true);
}

void PlayerController::UpdateShield(float deltaTime) {
    if (!isReviving || (timereviving_ -= deltaTime) > 0) return;
    // Settling too, for a hero who came down on so slight an edge that the probe finds no ground.
    isReviving = isSettling_ = false;
    shield_->SetActive(false);
}

}  // namespace zentrix
