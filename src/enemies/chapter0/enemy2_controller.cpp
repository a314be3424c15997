/*
 * Walks to a post, then keeps choosing between a close blow and a bomb by whether the hero's side
 * is within radius. Fight starts the animation, OnEvent opens the hit box or releases the bomb,
 * and OnComplete closes the box and returns to idle.
 */
#include "enemies/chapter0/enemy2_controller.h"

#include "battle/pools/pools.h"
#include "enemies/base/bullet_enemy.h"
#include "engine/core/fields.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kPostDistance = 5;

}  // namespace

void Enemy2Controller::ReadFields(Fields& fields) {
    EnemyBase::ReadFields(fields);
    fields.Read("left", left_);
    fields.Read("right", right_);
}

void Enemy2Controller::Active() {
    EnemyBase::Active();
    PlayAnim(0, aec.run, true);
    enemyState = EnemyState::run;
    previousState = EnemyState::attack;
}

void Enemy2Controller::Act(float) {
    CheckFallDown();
    switch (enemyState) {
        case EnemyState::run: return WalkIn(kPostDistance);
        case EnemyState::attack: return Fight();
        case EnemyState::falldown: return StandUp(EnemyState::attack);
        default: return;
    }
}

void Enemy2Controller::Fight() {
    // An open box means a blow is under way, so neither facing nor attack may change until it
    // ends.
    if (boxAttack1->IsActiveSelf()) return;
    FaceHero();
    if (Physics::OverlapCircle(Origin(), radius, lm)) {
        Attack(1, aec.attack1, false, maxtimeDelayAttack1);
    } else {
        Attack(1, aec.attack2, false, maxtimeDelayAttack2);
    }
}

void Enemy2Controller::OnEvent(const Playback& entry, const AnimationEvent&) {
    if (entry.animation == aec.attack1) OpenBox(boxAttack1);
    // Out of the camera's view the animation still plays, but no bomb is released.
    if (entry.animation != aec.attack2 || !incam) return;
    BulletEnemy& bomb = LoadBullet(TypedPools().bulletEnemy2Pooler, BonePosition(boneBarrelGun), damage1, speed);
    bomb.BeginDisplay(FlipX() ? right_ : left_, *this);
    bomb.SetActive(true);
}

void Enemy2Controller::OnComplete(const Playback& entry) {
    EnemyBase::OnComplete(entry);
    if (entry.animation != aec.attack1 && entry.animation != aec.attack2) return;
    // Fight does nothing while the box is open, so leaving it open would end the attacks.
    CloseBox(boxAttack1);
    ReturnToIdle(entry);
}

}  // namespace zentrix
