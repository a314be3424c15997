/*
 * Alternates between the subclass's Fight, run in the attack state, and a timed walk that SetOff
 * starts and Walk ends. The two share a countdown and a signed walking speed whose sign is the
 * direction. The aim marker is moved here only in Init and while walking, so unless a subclass
 * moves it, a burst goes to where the target was at the walk's last step.
 */
#include "enemies/behaviours/patrolling_gunner.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace zentrix {

PatrollingGunner::PatrollingGunner(EnemyType type, soundGame deathSound, float pace)
    : EnemyBase(type, deathSound), pace_(pace) {
    holdDistance = 7.5f;
}

void PatrollingGunner::Init() {
    EnemyBase::Init();
    timedelayChangePos_ = maxtimedelayChangePos;
    speedMove_ = speed * pace_;
    targetPos->SetPosition(GetTarget(true));
}

void PatrollingGunner::Active() {
    EnemyBase::Active();
    enemyState = EnemyState::attack;
}

void PatrollingGunner::Act(float deltaTime) {
    if (checksGround) CheckFallDown();
    switch (enemyState) {
        case EnemyState::run: return Walk(deltaTime);
        case EnemyState::attack: return Fight(deltaTime);
        case EnemyState::falldown: return StandUp(EnemyState::run);
        default: return;
    }
}

void PatrollingGunner::Walk(float deltaTime) {
    rid->SetVelocityX(speedMove_);
    SetFlipX(speedMove_ > 0);
    targetPos->SetPosition(GetTarget(true));
    PlayAnim(0, aec.run, true);
    timedelayChangePos_ -= deltaTime;
    if (timedelayChangePos_ > 0) return;
    PlayAnim(0, aec.idle, true);
    enemyState = EnemyState::attack;
    RaiseGun();
    // The walk sets a velocity on every step, so it has to be cleared here or the gunner would
    // slide on while it fights.
    rid->SetVelocity({});
    timedelayChangePos_ = maxtimedelayChangePos;
}

void PatrollingGunner::RaiseGun() {
    if (aec.aimTargetAnim) skeletonAnimation->SetAnimation(1, aec.aimTargetAnim, false);
}

void PatrollingGunner::PlanBurst(int least, int most) {
    combo = 0;
    randomCombo = Random::Int(least, most);
}

void PatrollingGunner::SetOff() {
    ClearTracks();
    PlayAnim(0, aec.run, true);
    timedelayChangePos_ = maxtimedelayChangePos;
    // With a speed of 2 and a pace of 0.5, the first walk goes at -1 and the next at 1.
    speedMove_ = -speedMove_;
    SetFlipX(speedMove_ > 0);
    enemyState = EnemyState::run;
}

void PatrollingGunner::Shoot(ObjectPoolerHaveScript* pool, float damage) const {
    if (incam) FireAimed(pool, BonePosition(boneBarrelGun), targetPos->Position(), damage, bulletspeed1);
}

}  // namespace zentrix
