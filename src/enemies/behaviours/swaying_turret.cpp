/*
 * Attacks at a steady pace and, if it can move, breaks off at intervals to step sideways around
 * its original position. The step has the run state to itself, so no attack is begun until it
 * ends. The shot itself comes from the attack animation's event.
 */
#include "enemies/behaviours/swaying_turret.h"

namespace zentrix {
namespace {

constexpr float kSway = 0.5f;

}  // namespace

SwayingTurret::SwayingTurret(EnemyType type, int attackTrack)
    : EnemyBase(type, soundGame::soundv1die), attackTrack_(attackTrack) {
    holdDistance = 8;
}

void SwayingTurret::Init() {
    EnemyBase::Init();
    timedelayChangePos_ = maxtimedelayChangePos;
}

void SwayingTurret::Active() {
    EnemyBase::Active();
    enemyState = EnemyState::attack;
}

void SwayingTurret::Act(float deltaTime) {
    if (enemyState == EnemyState::run) {
        // Being at the right x is enough to end the step, even if MoveTo reports no arrival.
        if (!MoveTo({nextPos_, originPos.y}, speed * deltaTime) && Origin().x != nextPos_) return;
        PlayAnim(0, aec.idle, true);
        enemyState = EnemyState::attack;
        return;
    }
    Attack(attackTrack_, aec.attack1, false, maxtimeDelayAttack1);
    FaceHero();
    if (!canmove) return;
    timedelayChangePos_ -= deltaTime;
    if (timedelayChangePos_ > 0) return;
    timedelayChangePos_ = maxtimedelayChangePos;
    enemyState = EnemyState::run;
    // From an origin of 10 it goes to 9.5 first, as it is not left of the origin, then to 10.5,
    // then to 9.5 again.
    const bool toTheRight = Origin().x < originPos.x;
    nextPos_ = originPos.x + (toTheRight ? kSway : -kSway);
    PlayAnim(0, toTheRight ? aec.run2 : aec.run, true);
}

void SwayingTurret::OnEvent(const Playback& entry, const AnimationEvent&) {
    if (entry.animation == aec.attack1 && incam) Fire();
}

void SwayingTurret::OnComplete(const Playback& entry) {
    EnemyBase::OnComplete(entry);
    if (entry.animation == aec.attack1) ReturnToIdle(entry);
}

}  // namespace zentrix
