/*
 * Fires planned bursts from a patrolling base. Fight attacks and tracks the target, OnEvent counts
 * and fires each shot, and OnComplete moves on after the burst.
 */
#include "enemies/chapter0/enemy3_controller.h"

#include "battle/pools/pools.h"
#include "engine/core/scene_object.h"

namespace zentrix {

void Enemy3Controller::Init() {
    PatrollingGunner::Init();
    PlanBurst(1, 3);
}

void Enemy3Controller::Fight(float) {
    Attack(0, aec.attack1, false, maxtimeDelayAttack1);
    FaceHero();
    targetPos->SetPosition(GetTarget(false));
}

void Enemy3Controller::OnEvent(const Playback& entry, const AnimationEvent&) {
    if (entry.animation != aec.attack1) return;
    ++combo;
    Shoot(TypedPools().bullet3EnemyBasepooler, damage1);
}

void Enemy3Controller::OnComplete(const Playback& entry) {
    PatrollingGunner::OnComplete(entry);
    if (entry.animation != aec.attack1) return;
    ReturnToIdle(entry);
    // One that cannot move stays at its post and goes on firing without a new plan.
    if (!canmove || !IsBurstOver()) return;
    PlanBurst(1, 3);
    SetOff();
}

}  // namespace zentrix
