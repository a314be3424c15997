/*
 * Runs the fall, rest and hop cycle of bullets that bounce along the ground. A contact with a
 * landing layer starts the Rest task, which calls Land, waits, then calls Hop. Both are virtual,
 * so BulletEnemy2 brings its own motion and animations while the cycle stays the same.
 */
#include "enemies/projectiles/hopping.h"

#include "battle/layers.h"
#include "battle/pools/pools.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/fields.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kHopGravity = 2;

}  // namespace

void HoppingBullet::ReadFields(Fields& fields) {
    BulletEnemy::ReadFields(fields);
    fields.Require("time", time_);
}

void HoppingBullet::OnContact(Collider& other) {
    BulletEnemy::OnContact(other);
    // Gravity doubles as the airborne flag: Land sets it to 0, so further contacts during the rest
    // do not start a second Rest, and Hop must make it non-zero again.
    if (rid->gravityScale != 0 && landsOn_.Has(other.Object().layer)) StartTask(Rest());
}

Task HoppingBullet::Rest() {
    Land();
    co_await WaitSeconds(time_);
    Hop();
}

void HoppingBullet::Land() {
    rid->SetVelocity({});
    rid->gravityScale = 0;
}

void HoppingBullet::Hop() {
    rid->SetVelocity(dir1);
    rid->gravityScale = 1;
}

BulletEnemy2::BulletEnemy2() : HoppingBullet(kGroundLayers) {}

void BulletEnemy2::ReadFields(Fields& fields) {
    HoppingBullet::ReadFields(fields);
    fields.Require("skelatonAnim", skelatonAnim_);
}

void BulletEnemy2::OnSwitchedOn() {
    HoppingBullet::OnSwitchedOn();
    // The first fall runs at gravity 1; later hops use kHopGravity.
    rid->gravityScale = 1;
    skelatonAnim_->SetFlipX(dir.x > 0);
    Play("fly", true);
}

void BulletEnemy2::Land() {
    HoppingBullet::Land();
    Play("down", false);
}

void BulletEnemy2::Hop() {
    rid->SetVelocity(dir * speed);
    rid->gravityScale = kHopGravity;
    Play("fly", true);
}

void BulletEnemy2::Hit() {
    HoppingBullet::Hit();
    Pools().explobulletenemy2Pooler->Spawn(Position());
}

void BulletEnemy2::Play(std::string_view animation, bool loop) {
    skelatonAnim_->SetAnimation(0, skelatonAnim_->Find(animation), loop);
}

}  // namespace zentrix
