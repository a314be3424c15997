/*
 * Flies left at a steady speed and drops a bomb each time its countdown runs out.
 */
#include "enemies/chapter0/enemy_v3_controller.h"

#include "battle/pools/pools.h"
#include "enemies/base/bullet_enemy.h"
#include "engine/physics/rigidbody.h"

namespace zentrix {
namespace {

// Over the flight, which goes on.
constexpr int kDropTrack = 1;

}  // namespace

void EnemyV3Controller::Active() {
    EnemyBase::Active();
    rid->SetVelocityX(-speed);
    // Zero makes the first bomb fall on the first Act, without an opening delay.
    timePreviousAttack = 0;
}

void EnemyV3Controller::Act(float deltaTime) {
    timePreviousAttack -= deltaTime;
    if (timePreviousAttack > 0) return;
    timePreviousAttack = maxtimeDelayAttack1;
    BulletEnemy& bomb = LoadBullet(TypedPools().boomEnemyV3Pooler, BonePosition(boneBarrelGun), damage1, bulletspeed1);
    // bulletspeed1 serves twice, as the bomb's speed and as its gravity, so changing it alters
    // both.
    bomb.SetGravity(bulletspeed1);
    bomb.SetActive(true);
    skeletonAnimation->SetAnimation(kDropTrack, aec.attack1, false);
    PlaySound(soundGame::soundev3dropbomb);
}

}  // namespace zentrix
