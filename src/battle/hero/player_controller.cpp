/*
 * Drives the hero's start, its step of play, its body poses and its ending. BeginPlayer is stepped
 * until du finds the ground, OnCompleteDu then starts play, and from there OnUpdate steps ground,
 * pose, aim, guns and health in a fixed order. SetAnim turns playerState into a pose, and body
 * poses pass through PlayBody, which keeps the collision box in step with them. Firing, aiming and
 * arm actions run on tracks of their own, which PlayEnding clears.
 */
#include "battle/hero/player_controller.h"

#include "battle/display/line_blood.h"
#include "battle/game_controller.h"
#include "battle/hud/health_bar_boss.h"
#include "battle/hud/ui_panel.h"
#include "battle/layers.h"
#include "battle/map/map_controller.h"
#include "battle/sound/sound_controller.h"
#include "battle/support/npc_controller.h"
#include "battle/support/parachute.h"
#include "battle/weapons/laser.h"
#include "data/data_utils.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"

namespace zentrix {
namespace {

constexpr float kStrideRate = 1.3f;
constexpr float kSlowStrideRate = 0.5f;
constexpr auto kHintFlag = "animarrow";

}  // namespace

void AssetSkeletonPlayerController::ReadFields(Fields& fields) {
    fields.Require("waitstandAnim", waitstandAnim);
    fields.Require("falldownAnim", falldownAnim);
    fields.Require("jumpAnim", jumpAnim);
    fields.Require("doubleJumpAnim", doubleJumpAnim);
    fields.Require("sitAnim", sitAnim);
    fields.Require("idleAnim", idleAnim);
    fields.Require("runForwardAnim", runForwardAnim);
    fields.Require("runBackAnim", runBackAnim);
    fields.Require("aimTargetAnim", aimTargetAnim);
    fields.Require("fireAnim", fireAnim);
    fields.Require("grenadeAnim", grenadeAnim);
    fields.Require("dieAnim", dieAnim);
    fields.Require("reloadAnim", reloadAnim);
    fields.Require("winAnim", winAnim);
    fields.Require("meleeAttackAnim", meleeAttackAnim);
    // The one optional animation: Read lets it be absent, and UpdateDirectionHint tests for it
    // before playing it.
    fields.Read("chopmatAnim", chopmatAnim);
}

void PlayerController::ReadFields(Fields& fields) {
    rid = Object().Get<Rigidbody>();
    box = Object().Get<Collider>();
    fields.Require("foot", foot);
    fields.Require("skeletonAnimation", skeletonAnimation);
    fields.Require("du", du);
    fields.Require("apc", apc_);
    fields.Require("offsetBox", offsetBox_);
    fields.Require("sizeBox", sizeBox_);
    fields.Require("offsetBoxSit", offsetBoxSit_);
    fields.Require("sizeBoxSit", sizeBoxSit_);
    fields.Require("animArrow", animArrow_);

    fields.Require("forceJump", forceJump);
    fields.Require("timeJump", timeJump);
    fields.Require("fallPull", fallPull);
    fields.Require("maxtimestun", maxtimestun_);
    fields.Require("dustdown", dustdown_);
    fields.Require("dustrun", dustrun_);
    fields.Require("stunEffect", stunEffect_);

    fields.Require("targetPos", targetPos);
    fields.Require("layerTarget", layerTarget);
    fields.Require("strboneBarrelGun", strboneBarrelGun_);
    fields.Require("timedelayMeleeAttack", timedelayMeleeAttack_);
    fields.Require("lmMeleeAtack", lmMeleeAtack_);
    fields.Require("meleeAtackBox", meleeAtackBox_);
    fields.Require("reloadObj", reloadObj_);
    fields.Require("reloadImg", reloadImg_);
    fields.Require("effectsmokeendshot", effectsmokeendshot_);
    fields.Require("laser", laser_);

    fields.Require("strboneHandGrenade", strboneHandGrenade_);
    fields.Require("timedelayGrenade", timedelayGrenade_);
    fields.Require("timedelaySkill", timedelaySkill_);

    fields.Require("au", au);
    fields.Require("effecthutcoin", effecthutcoin);
    fields.Require("lineBlood", lineBlood_);
    fields.Require("shield", shield_);
    fields.Require("effecthealth", effecthealth_);
}

void PlayerController::Init() {
    // Set before activation, so that whatever activation starts can already reach the hero through
    // instance.
    instance = this;
    SetActive(true);
}

void PlayerController::OnFirstActivation() {
    lineBlood_->Reset();
    boneBarrelGun_ = skeletonAnimation->FindBone(strboneBarrelGun_);
    boneHandGrenade_ = skeletonAnimation->FindBone(strboneHandGrenade_);
    skeletonAnimation->complete.Connect(*this, [this](const Playback& entry) { OnComplete(entry); });
    du->landed.Connect(*this, [this] { OnCompleteDu(); });
    AddProperties();
    // SetGun picks the skin that du copies on the next line, so it has to come first.
    SetGun(DataUtils::itemWeapon.weponIndex);
    du->Object().Get<SkeletonAnimation>()->SetSkin(skeletonAnimation->Skin());
    FollowSoundSwitch(*au);
}

void PlayerController::EndEvent() {
    skeletonAnimation->complete.Disconnect(*this);
    du->landed.Disconnect(*this);
}

void PlayerController::BeginPlayer() {
    if (du->ProbeGround()) du->TouchDown();
}

void PlayerController::OnCompleteDu() {
    GameController& game = *GameController::instance;
    game.gameState = GameState::play;
    game.letgo->SetActive(true);
    skeletonAnimation->SetActive(true);
    skeletonAnimation->SetAnimation(kAimTrack, apc_.aimTargetAnim, false);
    SetAnim();
    game.ActiveUI();
    animArrow_->SetActive(true);
}

void PlayerController::OnComplete(const Playback& entry) {
    if (entry.animation == apc_.waitstandAnim) isWaitStand_ = false;
    if (entry.animation == apc_.grenadeAnim) EndAction();
}

// A throw or a swing only interrupts the reload's animation.
void PlayerController::EndAction() {
    if (reload) {
        skeletonAnimation->SetAnimation(kActionTrack, apc_.reloadAnim, true);
    } else {
        skeletonAnimation->ClearTrack(kActionTrack);
    }
}

void PlayerController::OnUpdate(float deltaTime) {
    for (int gun = 0; gun < kGunCount; ++gun) {
        if (Input::Pressed(static_cast<Key>(static_cast<int>(Key::Digit0) + gun))) SetGun(gun);
    }
    UpdateGround();
    SetAnim();
    // Against a boss the hero has to stand out, and there is no way on to point to.
    const bool bossFight = GameController::instance->uiPanel->healthBarBoss->IsActiveSelf();
    skeletonAnimation->outlined = bossFight;
    if (bossFight) animArrow_->SetActive(false);
    UpdateShield(deltaTime);
    LockPlayer();
    // The marker glides after target instead of leaping: at 35 units a second, a step of 0.02 s
    // moves it 0.7 at most.
    targetPos->SetPosition(MoveTowards(targetPos->Position(), target, kAimSpeed * deltaTime));
    UpdateGun(deltaTime);
    UpdateCooldowns(deltaTime);
    UpdateDirectionHint(deltaTime);
    UpdateMelee(deltaTime);
    Regenerate(deltaTime);
    // Comes after UpdateGun, so that a burst which spends the last round starts the reload in the
    // same step.
    UpdateReload(deltaTime);
}

void PlayerController::SetAnim() {
    switch (playerState) {
        case PlayerState::Idle: return AnimIdle();
        case PlayerState::Run: return AnimRun();
        case PlayerState::Sit: return AnimSit();
        case PlayerState::Jump: return AnimJump();
        // Win ends up here, so the animation that PlayEnding chose is not replaced on the next
        // step.
        default: return;
    }
}

// Takes over the picture, and says so, while the hero falls without having jumped.
bool PlayerController::AnimFallDown() {
    if (!isfalldow_ || rid->Velocity().y == 0) return false;
    PlayBody(apc_.falldownAnim, false, Stance::standing);
    return true;
}

void PlayerController::AnimIdle() {
    if (AnimFallDown()) return;
    speedmove = 0;
    if (isWaitStand_) return PlayBody(apc_.waitstandAnim, false, Stance::crouching);
    PlayBody(apc_.idleAnim, true, Stance::standing);
}

void PlayerController::AnimRun() {
    // Only downward speed counts here, so running uphill keeps the running pose even while
    // isfalldow_ is set.
    if (rid->Velocity().y < 0 && AnimFallDown()) return;
    // dirMove_ and FlipX() are both true for left. When they differ, as when the hero runs left
    // but faces right, it is moving backwards.
    PlayBody(FlipX() == dirMove_ ? apc_.runForwardAnim : apc_.runBackAnim, true, Stance::standing);
    // Set on each step, since PlayBody resets the rate to 1 on a change and isSlow may change
    // while the animation stays.
    skeletonAnimation->SetTrackTimeScale(kBodyTrack, isSlow ? kSlowStrideRate : kStrideRate);
}

void PlayerController::AnimSit() {
    if (AnimFallDown()) return;
    speedmove = 0;
    PlayBody(apc_.sitAnim, true, Stance::crouching);
}

void PlayerController::AnimJump() {
    PlayBody(apc_.jumpAnim, true, Stance::standing);
    skeletonAnimation->SetTrackTimeScale(kBodyTrack, kStrideRate);
    // Upward speed is ruled out because the foot may still touch the ground just after take-off,
    // and the jump would count as landed at once.
    if (isGround && rid->Velocity().y <= 0) Land();
}

void PlayerController::PlayBody(AnimationRef animation, bool loop, Stance stance) {
    // SetAnim asks for a pose on each step, so a repeat must do nothing or the animation would
    // keep restarting. It also means that an animation has to be paired with one stance, as a
    // repeat never reaches the box below.
    if (currentAnim_ == animation) return;
    // A landing pose that is cut short never completes.
    if (currentAnim_ == apc_.waitstandAnim) isWaitStand_ = false;
    currentAnim_ = animation;
    skeletonAnimation->SetAnimation(kBodyTrack, animation, loop);
    skeletonAnimation->SetTrackTimeScale(kBodyTrack, 1);

    const Vec2 size = stance == Stance::standing ? sizeBox_ : sizeBoxSit_;
    if (box->Size() != size) box->SetBox(size, stance == Stance::standing ? offsetBox_ : offsetBoxSit_);
}

void PlayerController::PlayEnding(PlayerState state, AnimationRef animation, bool loop) {
    // StandDown sets Idle and plays the idle pose, so it must run before the new state is set; the
    // other way round, it would overwrite that state and SetAnim would replace the ending.
    StandDown();
    playerState = state;
    for (const Track track : {kFireTrack, kAimTrack, kActionTrack, kBlinkTrack}) skeletonAnimation->ClearTrack(track);
    PlayBody(animation, loop, Stance::standing);
}

void PlayerController::StandDown() {
    Halt();
    DisableLaser();
    playerState = PlayerState::Idle;
    // Cleared before SetAnim below, or the hero could be given the falling or the landing pose
    // instead of the idle one.
    stun = isWaitStand_ = isfalldow_ = isSlow = isLowJump = isMeleeAttack = false;
    for (SceneObject* part : {stunEffect_, meleeAtackBox_, reloadObj_, shield_}) part->SetActive(false);
    GameController::instance->targetDetectSprite->SetActive(false);
    animArrow_->SetBool(kHintFlag, false);
    SetAnim();
}

void PlayerController::AnimWin() {
    PlayEnding(PlayerState::Win, apc_.winAnim, true);
    box->SetEnabled(false);
    au->Stop();
    const GameController& game = *GameController::instance;
    if (game.currentMap->isVIPProtect) game.npcController->AnimWin();
}

void PlayerController::UpdateDirectionHint(float deltaTime) {
    if (playerState != PlayerState::Idle) {
        // Moving before the hint shows does not reset the countdown: of the first 6 s, 4 s of
        // standing, a run and 2 s more bring it up. Once shown and dismissed, it needs 2 s of
        // standing to return.
        if (!animArrow_->GetBool(kHintFlag)) return;
        timeStand_ = 2;
        animArrow_->SetBool(kHintFlag, false);
    } else if (timeStand_ > 0 && (timeStand_ -= deltaTime) <= 0) {
        animArrow_->SetBool(kHintFlag, true);
        // Without chopmatAnim the timer stays run out and the hint simply remains; with it, the
        // animation repeats after each further second of standing.
        if (!apc_.chopmatAnim) return;
        skeletonAnimation->SetAnimation(kBlinkTrack, apc_.chopmatAnim, false);
        timeStand_ = 1;
    }
}

void FootPlayer::OnAuthoringCheck() {
    collider = Object().Get<Collider>();
}

void FootPlayer::OnCollision(Collider& other) {
    // StandOn hears only of colliders on the ground layers, so a touch with anything else does not
    // count as footing.
    if (kGroundLayers.Has(other.Object().layer)) PlayerController::instance->StandOn(other);
}

}  // namespace zentrix
