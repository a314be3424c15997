/*
 * Fires volleys at a fixed point between patrol moves, and runs on for a while after death. Fight
 * follows the hero with targetPos until the first shot event sets checkdirPlayer_, and OnComplete
 * frees the aim again.
 */
#include "enemies/chapter2/em4_controller.h"

#include "battle/pools/pools.h"
#include "engine/core/scene_object.h"

namespace zentrix {
namespace {

constexpr float kDeathRunSeconds = 3;
constexpr float kDeathRunPace = 0.2f;

}  // namespace

void EM4Controller::Init() {
    PatrollingGunner::Init();
    previousState = EnemyState::attack;
    checkdirPlayer_ = false;
    PlanBurst(1, 3);
}

void EM4Controller::OnUpdate(float deltaTime) {
    PatrollingGunner::OnUpdate(deltaTime);
    deathRun_.Step(*this, deltaTime);
}

void EM4Controller::Dead() {
    if (IsDead()) return;
    PatrollingGunner::Dead();
    // A speed of 5 becomes a run at 1.
    deathRun_.Begin(*this, kDeathRunSeconds, speed * kDeathRunPace);
}

void EM4Controller::Fight(float) {
    Attack(0, aec.attack1, false, maxtimeDelayAttack1);
    FaceHero();
    if (!checkdirPlayer_) targetPos->SetPosition(GetTarget(false));
}

void EM4Controller::OnEvent(const Playback& entry, const AnimationEvent&) {
    if (entry.animation != aec.attack1) return;
    ++combo;
    checkdirPlayer_ = true;
    Shoot(TypedPools().bulletEnemy6Pooler, damage1);
}

void EM4Controller::OnComplete(const Playback& entry) {
    PatrollingGunner::OnComplete(entry);
    // Standing up counts too, since a fall can cut the attack short and would leave the aim
    // locked.
    if (entry.animation == aec.attack1 || entry.animation == aec.standup) checkdirPlayer_ = false;
    if (entry.animation != aec.attack1) return;
    ReturnToIdle(entry);
    // One that cannot move skips the new plan and keeps firing from its place.
    if (!canmove || !IsBurstOver()) return;
    PlanBurst(1, 3);
    SetOff();
}

}  // namespace zentrix
