/*
 * Runs the drone through three stages, from CallMe to its own switch-off. CallMe resets the clocks
 * and puts it on the hero; OnFixedStep lifts it to the hover point and then trails the hero;
 * OnFrame counts its life down and lets Aim pick a target and fire. Movement and shooting both
 * hang on stage: no shot leaves before the climb is done or after dying begins.
 */
#include "battle/support/uav_controller.h"

#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/pools/pools.h"
#include "enemies/base/auto_target.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"

namespace zentrix {
namespace {

constexpr Vec2 kHoverOffset{-0.3f, 1};
constexpr float kSpeed = 2;
constexpr float kDyingTime = 1;
// With nothing to shoot at, the cannon points this far ahead.
constexpr float kRestingAim = 4;

}  // namespace

void UAVController::ReadFields(Fields& fields) {
    fields.Require("damageBullet", damageBullet);
    fields.Require("maxTimeLive", maxTimeLive_);
    fields.Require("maxTimeShoot", maxTimeShoot_);
    fields.Require("sk", sk_);
    fields.Require("attack", attack_);
    fields.Require("fly", fly_);
    fields.Require("die", die_);
    fields.Require("strboneBarrelGun", strboneBarrelGun_);
}

void UAVController::OnFirstActivation() {
    boneBarrelGun_ = sk_->FindBone(strboneBarrelGun_);
    sk_->complete.Connect(*this, [this](const Playback& entry) {
        if (entry.animation != attack_) return;
        sk_->SetAnimation(0, fly_, true);
        Log::Error("zoooooooooooooo");
    });
}

void UAVController::CallMe() {
    const PlayerController& hero = *PlayerController::instance;
    stage = STAGE::Begin;
    timeLive_ = maxTimeLive_;
    timeShoot_ = 0;
    SetPosition(hero.Position());
    target_ = hero.target;
    SetActive(true);
    sk_->SetAnimation(0, fly_, true);
}

void UAVController::OnFixedStep(float deltaTime) {
    const Vec2 posFollow = PlayerController::instance->Position() + kHoverOffset;
    const float step = kSpeed * deltaTime;
    if (stage == STAGE::Begin) {
        // Upward on its own account: straight at a running hero, who is faster, it would never get there.
        const Vec2 position = Position();
        SetPosition({Lerp(position.x, posFollow.x, step), MoveTowards(position.y, posFollow.y, step)});
        if (Position().y >= posFollow.y) stage = STAGE::Normal;
    } else if (stage == STAGE::Normal) {
        // Covers a share of the gap per step, not a fixed distance: with a step of 0.02 s that is
        // 4%, so the drone eases in on a hero who stands still.
        SetPosition(Lerp(Position(), posFollow, step));
    }
}

void UAVController::OnFrame(float deltaTime) {
    if (GameController::instance->gameState == GameState::gameover) return;
    // Life runs only after the climb, and goes on below zero while the die animation loops: with
    // maxTimeLive_ 10, dying starts after 10 s and the drone goes after 11 s.
    if (stage != STAGE::Begin) timeLive_ -= deltaTime;
    if (stage == STAGE::Normal && timeLive_ <= 0) {
        stage = STAGE::Die;
        sk_->SetAnimation(0, die_, true);
    }
    Aim(deltaTime);
    if (timeLive_ > -kDyingTime) return;
    SetActive(false);
    Pools().enemyExploPooler->Spawn(Position());
}

void UAVController::Aim(float deltaTime) {
    const GameController& game = *GameController::instance;
    const AutoTarget* nearest = game.NearestTarget(Position());
    if (!nearest) {
        sk_->SetFlipX(PlayerController::instance->FlipX());
        sk_->aimTarget->SetPosition(Position() + Vec2{sk_->FlipX() ? -kRestingAim : kRestingAim, 0});
        return;
    }
    // A target nearer than kPointBlank does not move the aim; the drone keeps the last point,
    // which at first is the hero's own target from CallMe.
    if (Distance(Position(), nearest->Origin()) >= kPointBlank) {
        target_ = nearest->Position();
        game.targetDetectSprite->SetPosition(target_);
    }
    sk_->SetFlipX(target_.x < Position().x);
    sk_->aimTarget->SetPosition(target_);

    // The stage is tested first, so the cooldown stands still during the climb, as it does while
    // there is no target. It starts at 0, which makes the first shot immediate.
    if (stage != STAGE::Normal || (timeShoot_ -= deltaTime) > 0) return;
    timeShoot_ = maxTimeShoot_;
    sk_->SetAnimation(0, attack_, false);
    const Vec2 muzzle = sk_->BonePosition(boneBarrelGun_);
    Pools().bulletUAVPooler->Spawn(muzzle, (target_ - Position()).Degrees());
}

}  // namespace zentrix
