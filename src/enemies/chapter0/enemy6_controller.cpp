/*
 * Walks to a post, then attacks from there while keeping targetPos on the hero's side. OnEvent
 * fires from both barrels, and the end of the die animation releases a pilot from the pool.
 */
#include "enemies/chapter0/enemy6_controller.h"

#include "battle/pools/pools.h"
#include "engine/core/scene_object.h"

namespace zentrix {
namespace {

constexpr float kPostDistance = 7.5f;

}  // namespace

void Enemy6Controller::Active() {
    EnemyBase::Active();
    PlayAnim(0, aec.run, true);
    enemyState = EnemyState::run;
    targetPos->SetPosition(GetTarget(true));
}

void Enemy6Controller::Act(float) {
    if (enemyState == EnemyState::run) return WalkIn(kPostDistance);
    FaceHero();
    Attack(0, aec.attack1, false, maxtimeDelayAttack1);
    targetPos->SetPosition(GetTarget(false));
}

void Enemy6Controller::OnEvent(const Playback& entry, const AnimationEvent&) {
    if (entry.animation != aec.attack1 || !incam) return;
    // Both shots aim at the same point, so their paths converge there.
    for (const Bone muzzle : {boneBarrelGun, boneBarrelGun1}) {
        FireAimed(TypedPools().bulletEnemy6Pooler, BonePosition(muzzle), targetPos->Position(), damage1, bulletspeed1);
    }
    PlaySound(soundGame::sounde6fire);
}

void Enemy6Controller::OnComplete(const Playback& entry) {
    if (entry.animation == aec.attack1) ReturnToIdle(entry);
    // Done before the base class handles the end of the animation, while the cockpit bone is still
    // read from this wreck.
    if (entry.animation == aec.die) ReleasePilot();
    EnemyBase::OnComplete(entry);
}

void Enemy6Controller::ReleasePilot() {
    EnemyBase& pilot = TypedPools().enemy5Pooler->GetEnemyPooledObject();
    pilot.SetPosition(BonePosition(skeletonAnimation->FindBone("cockpit")));
    // Must precede Init and SetActive: Enemy5Controller reads the flag in Init to switch off its
    // damage box, and in Active to play the jump.
    pilot.jumpOut = true;
    pilot.Init();
    pilot.SetActive(true);
    // At once: in the frame before it is first seen, the checkpoint would count as cleared.
    pilot.HoldCamera();
}

}  // namespace zentrix
