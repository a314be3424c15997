/*
 * Opens and closes hit boxes and launches what enemies shoot or throw. The launchers build on
 * LoadBullet, which takes a projectile from a pool and leaves it switched off. Each then sets
 * direction and other details before switching it on, so that it does not start with those of an
 * earlier shot.
 */
#include "battle/layers.h"
#include "battle/pools/pools.h"
#include "enemies/base/bullet_enemy.h"
#include "enemies/base/enemy_base.h"
#include "enemies/base/hero_side.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

// Both the reach and the rise of a hand grenade.
constexpr float kThrowSpeed = 6;

}  // namespace

void EnemyBase::OpenBox(Collider* box) const {
    if (box && incam) box->SetActive(true);
}

// Has no view test, unlike OpenBox, so a box opened in view can still be closed after the enemy
// has left it.
void EnemyBase::CloseBox(Collider* box) {
    if (box) box->SetActive(false);
}

BulletEnemy& EnemyBase::LoadBullet(ObjectPoolerHaveScript* pool, Vec2 from, float damage, float bulletSpeed) {
    BulletEnemy& bullet = pool->GetBulletEnemyPooledObject();
    bullet.AddProperties(damage, bulletSpeed);
    bullet.SetPosition(from);
    return bullet;
}

BulletEnemy& EnemyBase::FireAimed(ObjectPoolerHaveScript* pool, Vec2 from, Vec2 at, float damage, float bulletSpeed) {
    BulletEnemy& bullet = LoadBullet(pool, from, damage, bulletSpeed);
    bullet.Object().SetRotation((at - from).Degrees());
    bullet.SetActive(true);
    return bullet;
}

void EnemyBase::FireRocket(ObjectPoolerHaveScript* pool, Vec2 from, const SceneObject& marker, float homingTime) {
    BulletEnemy& rocket = LoadBullet(pool, from, damage1, bulletspeed1);
    rocket.PointUpAxis(marker.Up());
    rocket.timeExist = homingTime;
    rocket.BeginDisplay({}, *this);
    rocket.SetActive(true);
}

void EnemyBase::ThrowGrenade(float damage) const {
    BulletEnemy& grenade = LoadBullet(TypedPools().grenadeN3Pooler, BonePosition(boneBarrelGun1), damage, kThrowSpeed);
    grenade.SetDir(FlipX() ? -kThrowSpeed : kThrowSpeed, false, true);
    grenade.SetActive(true);
}

void EnemyBase::FireShell(Vec2 from, float reach, float rise) const {
    const bool lobbed = rise > 0;
    BulletEnemy& shell = LoadBullet(TypedPools().bulletEnemyV1Pooler, from, damage1, rise);
    shell.SetDir(FlipX() ? -reach : reach, lobbed, true);
    // Set for both kinds of shot, since a pooled shell may last have flown the other way. A rise
    // of 3 gives gravity 1 and a grenade, a rise of 0 gives level flight without gravity.
    shell.rid->gravityScale = lobbed ? 1 : 0;
    shell.isGrenade = lobbed;
    shell.SetActive(true);
    PlaySound(soundGame::soundv1attack);
}

void EnemyBase::ExPlo(Collider& other) {
    if (other.Object().layer != Layer::Hero || IsDead()) return;
    // The drone goes without Dead(), so nothing here drops an item or reports a kill.
    SetActive(false);
    Pools().enemyMachineExploPooler->Spawn(Origin());
    HurtHeroSide(other, damage1);
    PlaySound(soundGame::exploGrenade);
}

}  // namespace zentrix
