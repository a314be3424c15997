/*
 * Moves, turns and animates an enemy on behalf of the classes built on it. PlayAnim and Attack
 * share currentAnim, which stands for all tracks together, and facing goes through SetFlipX so
 * that the skeleton and its hit boxes turn as one. A fall runs from CheckFallDown, which refreshes
 * isGround, to StandUp, which waits for it.
 */
#include "battle/camera/camera_controller.h"
#include "enemies/base/enemy_base.h"
#include "enemies/base/hero_side.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kGroundProbeRadius = 0.115f;

}  // namespace

void EnemyBase::PlayAnim(int indexTrack, AnimationRef animation, bool loop) {
    if (IsDead() || !animation || animation == currentAnim) return;
    skeletonAnimation->SetAnimation(indexTrack, animation, loop);
    currentAnim = animation;
}

// Unlike PlayAnim, this restarts an animation that is already current, so the same attack can
// repeat. With a delay of 2 and the last attack at 10, a call at 11.9 is refused and one at 12
// starts.
void EnemyBase::Attack(int indexTrack, AnimationRef animation, bool loop, float delay) {
    if (IsDead() || Time::Now() - timePreviousAttack < delay) return;
    timePreviousAttack = Time::Now();
    skeletonAnimation->SetAnimation(indexTrack, animation, loop);
    currentAnim = animation;
}

void EnemyBase::ReturnToIdle(const Playback& attack) {
    // An overlay would hold its last pose over the breathing.
    if (attack.track != 0) skeletonAnimation->ClearTrack(attack.track);
    if (enemyState != EnemyState::falldown) PlayAnim(0, aec.idle, true);
}

void EnemyBase::ClearTracks() {
    skeletonAnimation->ClearTracks();
    currentAnim = {};
}

void EnemyBase::SetFlipX(bool right) {
    skeletonAnimation->SetFlipX(right);
    if (facing) facing->localScale.x = right ? 1 : -1;
}

int EnemyBase::CheckDirFollowPlayer(float posX) {
    SetFlipX(posX > Origin().x);
    // The cast drops the fraction: a speed of 2.5 gives 2 or -2, and one below 1 gives 0.
    return static_cast<int>(FlipX() ? speed : -speed);
}

void EnemyBase::FaceHero() {
    CheckDirFollowPlayer(HeroPosition().x);
}

Vec2 EnemyBase::GetTarget(bool run) const {
    return run ? (FlipX() ? rightFace : leftFace)->Position() : HeroPosition();
}

bool EnemyBase::MoveTo(Vec2 goal, float maxStep) {
    // For a goal straight above or below, the turn is skipped, because equal x values would make
    // it face left.
    if (goal.x != Origin().x) CheckDirFollowPlayer(goal.x);
    const Vec2 next = MoveTowards(Origin(), goal, maxStep);
    SetPosition(next);
    return next == goal;
}

void EnemyBase::WalkIn(float distance) {
    rid->SetVelocityX(-speed);
    if (std::abs(Origin().x - CameraPosition().x) > distance) return;
    PlayAnim(0, aec.idle, true);
    enemyState = EnemyState::attack;
    rid->SetVelocity({});
}

void EnemyBase::CheckFallDown() {
    // A fall that began in view has to end, even if the view has moved on.
    if (!incam && enemyState != EnemyState::falldown) return;
    isGround = Physics::OverlapCircle(foot->Position(), kGroundProbeRadius, lmground) != nullptr;
    if (isGround || enemyState == EnemyState::falldown) return;
    enemyState = EnemyState::falldown;
    PlayAnim(0, aec.falldown, false);
    // The swing that would have closed them has been cut short.
    for (Collider* box : {boxAttack1, boxAttack2}) CloseBox(box);
}

void EnemyBase::StandUp(EnemyState otherwise) {
    if (!isGround) return;
    rid->SetVelocityX(0);
    if (aec.standup) {
        // The state stays falldown here. Repeated calls do not restart the animation, since
        // PlayAnim ignores the current one.
        PlayAnim(0, aec.standup, false);
    } else {
        enemyState = otherwise;
    }
}

Vec2 EnemyBase::CameraPosition() {
    return CameraController::instance->Position();
}

}  // namespace zentrix
