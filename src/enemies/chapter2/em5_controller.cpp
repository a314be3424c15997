/*
 * Works in two stages split by isGrenadeStage_: rockets launched by animation events, then gun
 * bursts timed in ShootNormal. Each rocket animation ends in AfterRocket, which plays attack3
 * before the next rocket or run2 after the last. OnComplete returns the state to attack when
 * either ends, so the chain depends on these animations completing.
 */
#include "enemies/chapter2/em5_controller.h"

#include "battle/pools/pools.h"
#include "engine/core/fields.h"
#include "engine/core/scene_object.h"

namespace zentrix {
namespace {

constexpr int kRockets = 3;
constexpr float kRocketHomingTime = 0.5f;
constexpr int kPoseTrack = 2;

}  // namespace

EM5Controller::EM5Controller() : PatrollingGunner(EnemyType::em5, soundGame::sounde5die, 0.5f) {
    checksGround = false;
}

void EM5Controller::ReadFields(Fields& fields) {
    PatrollingGunner::ReadFields(fields);
    fields.Read("targetAnim", targetAnim_);
}

void EM5Controller::Init() {
    PatrollingGunner::Init();
    isGrenadeStage_ = true;
    randomCombo = kRockets;
}

void EM5Controller::RaiseGun() {
    skeletonAnimation->SetAnimation(kPoseTrack, targetAnim_, false);
}

void EM5Controller::Fight(float deltaTime) {
    FaceHero();
    isGrenadeStage_ ? Attack(0, aec.attack1, false, maxtimeDelayAttack1) : ShootNormal(deltaTime);
}

void EM5Controller::ShootNormal(float deltaTime) {
    targetPos->SetPosition(GetTarget(false));
    timePreviousAttack -= deltaTime;
    // The gun keeps its own timer and fires at once here, without waiting for an animation event.
    if (timePreviousAttack > 0) return;
    timePreviousAttack = maxtimeDelayAttack2;
    skeletonAnimation->SetAnimation(0, aec.attack2, false);
    currentAnim = aec.attack2;
    if (incam) {
        FireAimed(TypedPools().bullet3EnemyBasepooler, BonePosition(boneBarrelGun1), targetPos->Position(), damage2,
                  bulletspeed2);
    }
    ++combo;
    if (!IsBurstOver()) return;
    if (canmove) SetOff();
    PlanBurst(1, 4);
}

void EM5Controller::OnEvent(const Playback& entry, const AnimationEvent&) {
    if (entry.animation != aec.attack1) return;
    // Off camera the rocket is skipped but still counted, so the stage can end.
    ++combo;
    if (!incam) return;
    FireRocket(TypedPools().rocketEnemyV2Pooler, BonePosition(boneBarrelGun), FlipX() ? *rightFace : *leftFace,
               kRocketHomingTime);
}

void EM5Controller::OnComplete(const Playback& entry) {
    PatrollingGunner::OnComplete(entry);
    if (entry.animation == aec.attack1) return AfterRocket();
    if (entry.animation == aec.run2) {
        RaiseGun();
        // Lets the first gun shot go out on the next call of ShootNormal.
        timePreviousAttack = 0;
    } else if (entry.animation != aec.attack2 && entry.animation != aec.attack3) {
        return;
    }
    ReturnToIdle(entry);
    enemyState = EnemyState::attack;
}

void EM5Controller::AfterRocket() {
    enemyState = EnemyState::idle;
    // With three rockets planned, the first two lead to attack3 and the third to the folding
    // below.
    if (!IsBurstOver()) return PlayAnim(0, aec.attack3, false);
    // The first gun burst is planned as 3 to 4; the later ones, in ShootNormal, as 1 to 4.
    PlanBurst(3, 4);
    isGrenadeStage_ = false;
    targetPos->SetPosition(GetTarget(false));
    // Takes the pose off its track so that it does not lie over the folding; RaiseGun sets one
    // again when run2 ends.
    skeletonAnimation->ClearTrack(kPoseTrack);
    PlayAnim(0, aec.run2, false);
}

}  // namespace zentrix
