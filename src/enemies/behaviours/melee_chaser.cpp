/*
 * Each step acts on the current state. Waiting and chasing give way to each other according to a
 * line cast towards the hero, and waiting becomes an attack when that line meets the hero's layer.
 * The attack's animation event opens the hit box named by BoxOf, and the end of that animation
 * closes it and returns to waiting, so a new cast decides on every further strike.
 */
#include "enemies/behaviours/melee_chaser.h"

#include "battle/layers.h"
#include "enemies/base/hero_side.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

// With a radius of 1 the chase halts once the hero is 0.9 or less away sideways.
constexpr float kReachMargin = 0.1f;

}  // namespace

void MeleeChaser::Act(float) {
    CheckFallDown();
    switch (enemyState) {
        case EnemyState::idle: return Wait();
        case EnemyState::run: return Chase();
        case EnemyState::attack:
            Stop();
            if (style_.turnsWhenNear) FaceHero();
            return Strike();
        case EnemyState::falldown: return StandUp(style_.afterFall);
        case EnemyState::die: return;
    }
}

Collider* MeleeChaser::Ahead() const {
    return Physics::Linecast(Origin(), GetTarget(true), lm).collider;
}

void MeleeChaser::Wait() {
    const Collider* ahead = Ahead();
    if (!ahead) {
        enemyState = EnemyState::run;
    } else if (style_.strikes && ahead->Object().layer == Layer::Hero) {
        enemyState = EnemyState::attack;
    } else {
        PlayAnim(0, aec.idle, true);
        FaceHero();
    }
}

void MeleeChaser::Chase() {
    if (Ahead()) {
        Stop();
        enemyState = EnemyState::idle;
    } else if (std::abs(HeroPosition().x - Origin().x) <= radius - kReachMargin) {
        if (style_.turnsWhenNear) FaceHero();
        Stop();
    } else {
        PlayAnim(0, aec.run, true);
        rid->SetVelocityX(static_cast<float>(CheckDirFollowPlayer(HeroPosition().x)));
    }
}

void MeleeChaser::Stop() {
    rid->SetVelocityX(0);
    // Only the run is replaced, since the attack state stops on every step and must not cut its
    // own strike short.
    if (style_.idlesOnStop && currentAnim == aec.run) PlayAnim(0, aec.idle, true);
}

void MeleeChaser::Strike() {
    Attack(0, aec.attack1, false, maxtimeDelayAttack1);
}

void MeleeChaser::OnEvent(const Playback& entry, const AnimationEvent&) {
    OpenBox(BoxOf(entry.animation));
}

void MeleeChaser::OnComplete(const Playback& entry) {
    EnemyBase::OnComplete(entry);
    Collider* box = BoxOf(entry.animation);
    if (!box) return;
    CloseBox(box);
    enemyState = EnemyState::idle;
    ReturnToIdle(entry);
}

}  // namespace zentrix
