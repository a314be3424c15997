/*
 * Carries the flight that hostile projectiles share. A launcher sets one up while it is off, and
 * switching it on gives it its first velocity. A hit, the distance limit or leaving the view
 * switches it off, which restores the authored values for the next flight. While owned, it stands
 * in its owner's list, and both sides of that link change together.
 */
#include "enemies/base/bullet_enemy.h"

#include "battle/camera/camera_controller.h"
#include "enemies/base/enemy_base.h"
#include "enemies/base/hero_side.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kSpeedPerGravity = 6;
// One that was never seen cannot leave the view, and a grenade may miss all ground.
constexpr float kLostDistance = 40;

}  // namespace

void BulletEnemy::ReadFields(Fields& fields) {
    fields.Read("isGrenade", isGrenade);
    rid = Object().Get<Rigidbody>();
    if (!rid) fields.Fail("a projectile needs a body");
}

void BulletEnemy::OnAuthoringCheck() {
    // Taken before any launcher can change them, and after ReadFields has found the body.
    authoredGrenade_ = isGrenade;
    authoredGravity_ = rid->gravityScale;
}

void BulletEnemy::AddProperties(float newDamage, float newSpeed) {
    damage = newDamage;
    speed = newSpeed;
}

void BulletEnemy::SetDir(float attackrank, bool randomtempRange, bool haveRandomRange) {
    const int stretch = haveRandomRange ? Random::Int(0, randomtempRange ? 99 : 49) : 0;
    // An attackrank of 4 with a roll of 25 gives -5 across. The upward speed is not stretched.
    dir = {-attackrank * (1 + static_cast<float>(stretch) / 100), speed};
}

void BulletEnemy::SetGravity(float g) {
    rid->gravityScale = g / kSpeedPerGravity;
}

void BulletEnemy::PointUpAxis(Vec2 direction) {
    // An unrotated up axis already points at 90 degrees, so a direction of 0 degrees needs a turn
    // of -90.
    Object().SetRotation(direction.Degrees() - 90);
}

void BulletEnemy::BeginDisplay(Vec2 newDir, EnemyBase& owner) {
    // Leaves the former owner first, so that it never stands in two lists or twice in one.
    AutoRemoveMe();
    dir = newDir;
    myEnemy = &owner;
    owner.listMyBullet.push_back(this);
}

void BulletEnemy::AutoRemoveMe() {
    if (myEnemy) std::erase(myEnemy->listMyBullet, this);
    myEnemy = nullptr;
}

void BulletEnemy::Init(Launch mode) {
    switch (mode) {
        case Launch::alongRight: return rid->SetVelocity(Object().Right() * speed);
        // Not multiplied by speed, because SetDir has already put the speed into dir.
        case Launch::byDir: return rid->SetVelocity(dir);
        case Launch::alongUp: return rid->SetVelocity(Object().Up() * speed);
        case Launch::byDir1: return rid->SetVelocity(dir1 * speed);
        case Launch::fromRest: return;
    }
}

void BulletEnemy::OnFixedStep(float) {
    if (Distance(Position(), CameraController::instance->Position()) > kLostDistance) SetActive(false);
}

void BulletEnemy::OnContact(Collider& other) {
    if (HurtHeroSide(other, damage)) Hit();
}

void BulletEnemy::Hit() {
    if (isGrenade) CameraController::instance->Shake(ShakeType::ExplosionShake);
    SetActive(false);
}

void BulletEnemy::OnSwitchedOff() {
    Object().localRotation = 0;
    isGrenade = authoredGrenade_;
    rid->gravityScale = authoredGravity_;
    AutoRemoveMe();
}

void GoOutCameraBulletEnemy::ReadFields(Fields& fields) {
    myBullet = Object().GetInParents<BulletEnemy>();
    if (!myBullet) fields.Fail("belongs to no projectile");
}

void GoOutCameraBulletEnemy::OnLeaveView() {
    // A grenade may rise out of view and fall back in, so only a hit or the distance limit ends
    // it.
    if (!myBullet->isGrenade) myBullet->SetActive(false);
}

}  // namespace zentrix
