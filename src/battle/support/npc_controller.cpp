/*
 * Runs the companion that follows the hero and fires on its own. While its parachute du is active,
 * OnFrame does no more than look for the ground, and the landed signal then brings up the body.
 * From there on each frame sets the walking speed, picks a wished aim in target_, may fire, and
 * finally moves the real aim targetPos toward that wish. Death and victory both end in PlayEnding,
 * which stops it and leaves one body animation.
 */
#include "battle/support/npc_controller.h"

#include "battle/camera/camera_controller.h"
#include "battle/display/line_blood.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/layers.h"
#include "battle/pools/pools.h"
#include "battle/support/parachute.h"
#include "enemies/base/auto_target.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

// Separate tracks let a shot or the aiming pose play on top of the body's movement without
// interrupting it.
enum Track { kBodyTrack, kFireTrack, kAimTrack };

constexpr float kHealthShare = 120;  // per cent of the hero's
constexpr float kShotPeriod = 1;
constexpr float kLostBehindWall = 2;

PlayerController& Hero() {
    return *PlayerController::instance;
}

}  // namespace

void NPCController::ReadFields(Fields& fields) {
    rid = Object().Get<Rigidbody>();
    fields.Require("sk", sk_);
    fields.Require("du", du);
    fields.Require("foot", foot_);
    fields.Require("run", run_);
    fields.Require("run2", run2_);
    fields.Require("idle", idle_);
    fields.Require("jump", jump_);
    fields.Require("die", die_);
    fields.Require("aim", aim_);
    fields.Require("win", win_);
    fields.Require("fire", fire_);
    fields.Require("strboneBarrelGun", strboneBarrelGun_);
    fields.Require("lineBlood", lineBlood_);
    fields.Require("targetPos", targetPos);
    fields.Require("distance", distance_);
    fields.Require("forceJump", forceJump_);
    fields.Require("timeJump", timeJump_);
}

void NPCController::OnFirstActivation() {
    boneBarrelGun_ = sk_->FindBone(strboneBarrelGun_);
    lineBlood_->Reset();
    // Taken once from the hero, whose maximum must be set by now: 500 for the hero gives 600 here.
    health = maxHealth = Hero().maxHealth * kHealthShare / 100;
    du->landed.Connect(*this, [this] {
        sk_->SetActive(true);
        sk_->SetAnimation(kAimTrack, aim_, false);
        PlayBody(idle_);
        // The wished aim starts where the real one is, so the aim does not swing before a target
        // is chosen.
        target_ = targetPos->Position();
    });
}

void NPCController::OnFrame(float deltaTime) {
    const GameController& game = *GameController::instance;
    if (game.gameState == GameState::gameover) return;
    isGround_ = du->ProbeGround();
    if (du->IsActiveSelf()) {
        if (isGround_) du->TouchDown();
        return;
    }

    Follow();
    if (game.autoTarget.empty()) {
        AimAhead();
    } else {
        GetTarget();
        Shoot(deltaTime);
    }
    // Sets the horizontal part alone, so that falling and Jump keep their vertical speed.
    rid->SetVelocityX(speedmove_);
    // No friction while walking, so that the foot does not brake the set speed, and full friction
    // at rest against sliding.
    foot_->friction = speedmove_ == 0 ? 1 : 0;
    const bool heroAbove = Hero().Position().y - Position().y >= 0.5f;
    // The ground may still be found in the first frames of a jump. The test of currentAnim_ keeps
    // those frames from starting a second one.
    if (isGround_ && heroAbove && Hero().playerState == PlayerState::Jump && currentAnim_ != jump_) StartTask(Jump());
    targetPos->SetPosition(MoveTowards(targetPos->Position(), target_, PlayerController::kAimSpeed * deltaTime));
}

void NPCController::Follow() {
    const float gap = Hero().Position().x - Position().x;
    // Once under way it closes in a little further, or it would stop and start in every other frame.
    const float reach = speedmove_ == 0 ? distance_ : distance_ * 0.8f;
    // With distance_ 2 it sets off when the gap exceeds 2 and stops once it is within 1.6.
    // copysign gives the speed the direction of the gap, so a gap of -3 means walking left.
    speedmove_ = std::abs(gap) > reach ? std::copysign(Hero().speedMoveMax, gap) : 0;
    // Applies when the hero is ahead to the right: with the left wall at x 10, a companion below 8
    // is brought back to the hero.
    if (gap > distance_ && Position().x < CameraController::instance->WallX(kLeftWall) - kLostBehindWall)
        ResetPosRevive();

    // In the air the jump animation must stay. The test for rising covers the frames in which the
    // ground is still found.
    if (!isGround_ || rid->Velocity().y > 0) return;
    // run_ is for moving the way it faces and run2_ for moving backwards. Walking left while
    // turned left gives run_, and walking left while turned right to aim gives run2_.
    PlayBody(speedmove_ == 0 ? idle_ : (speedmove_ < 0) == sk_->FlipX() ? run_ : run2_);
}

void NPCController::PlayBody(AnimationRef animation, bool loop) {
    // Called every frame, so an animation already playing is left alone and not restarted. A
    // different loop value has no effect in that case.
    if (std::exchange(currentAnim_, animation) != animation) sk_->SetAnimation(kBodyTrack, animation, loop);
}

void NPCController::Face(bool left) {
    if (left == sk_->FlipX()) return;
    sk_->SetFlipX(left);
    // Mirrors the aim to the new side. The test above limits this to real turns, or the aim would
    // jump from side to side on repeated calls.
    targetPos->localPosition.x *= -1;
}

void NPCController::GetTarget() {
    const GameController& game = *GameController::instance;
    const AutoTarget* nearest = game.NearestTarget(Position());
    // A target nearer than kPointBlank is treated like none, and the companion aims straight
    // ahead.
    if (!nearest || Distance(Position(), nearest->Origin()) < kPointBlank) return AimAhead();
    target_ = nearest->Position();
    game.targetDetectSprite->SetPosition(target_);
    Face(target_.x < Position().x);
}

void NPCController::AimAhead() {
    // The product is positive when the hero is ahead in the direction he faces. With distance_ 2
    // and the hero 3 to the right facing right (1), 3 > 2 turns the companion his way; if he faces
    // left, -3 leaves it as it is.
    if ((Hero().Position().x - Position().x) * Hero().Facing().x > distance_) Face(Hero().FlipX());
    const Vec2 ahead{sk_->FlipX() ? -1.0f : 1.0f, 0};
    target_ = Hero().GetTargetFromDirection(sk_->BonePosition(boneBarrelGun_), ahead, target_);
}

void NPCController::Shoot(float deltaTime) {
    // The countdown runs only in frames in which OnFrame has found targets, so it stands still
    // between fights.
    if ((timeShoot_ -= deltaTime) > 0) return;
    timeShoot_ = kShotPeriod;
    sk_->SetAnimation(kFireTrack, fire_, false);
    const Vec2 muzzle = sk_->BonePosition(boneBarrelGun_);
    // Aims at targetPos, which lags behind target_, so the bullet leaves along the aim as it
    // stands and not as it is wished.
    Pools().bulletnpcPooler->Spawn(muzzle, (targetPos->Position() - muzzle).Degrees());
}

Task NPCController::Jump() {
    PlayBody(jump_);
    const float timeUp = timeJump_ / 2;
    // The upward speed shrinks evenly to 0. With timeJump_ 1 and forceJump_ 20 it is 10 at the
    // start, 5 after 0.25 seconds and 0 after 0.5, and then the task leaves the fall to gravity.
    for (float t = 0; t <= timeUp; t += Time::Delta()) {
        rid->SetVelocityY((timeUp - t) * forceJump_);
        co_await NextFrame();
    }
}

void NPCController::OnContact(Collider& other) {
    // The companion takes a third of the hero's grenade damage: 30 where that is 90.
    if (other.Object().layer == Layer::GrenadeArea) TakeDamage(Hero().damgeGrenade / 3);
}

void NPCController::TakeDamage(float damage, bool) {
    const GameController& game = *GameController::instance;
    // Once the battle is decided hits no longer count, so a late one cannot put the death
    // animation over the victory.
    if (game.gameState == GameState::gameover || game.win) return;
    health -= damage;
    ShowLineBlood();
    sk_->Flash();
    if (health <= 0) DIE();
}

void NPCController::ShowLineBlood() {
    lineBlood_->Show(health, maxHealth);
}

void NPCController::DIE() {
    GameController::instance->NPCDIE();
    PlayEnding(die_, false);
    Log::Error("DIE");
}

void NPCController::AnimWin() {
    PlayEnding(win_, true);
}

void NPCController::PlayEnding(AnimationRef animation, bool loop) {
    // Comes first because Halt plays idle_, which would otherwise replace the ending.
    Halt();
    sk_->ClearTrack(kFireTrack);
    sk_->ClearTrack(kAimTrack);
    PlayBody(animation, loop);
}

void NPCController::Halt() {
    // A jump still under way would go on setting the vertical speed after the stop.
    StopAllTasks();
    foot_->friction = 1;
    speedmove_ = 0;
    rid->SetVelocity({});
    PlayBody(idle_);
}

void NPCController::ResetPosRevive() {
    // Ends any jump and clears the speed, so that it drops in beside the hero from rest. Follow
    // calls this after choosing a speed, which is therefore 0 for the rest of that frame.
    Halt();
    rid->gravityScale = 1;
    SetPosition(Hero().Position() + Vec2{0.2f, 1});
}

}  // namespace zentrix
