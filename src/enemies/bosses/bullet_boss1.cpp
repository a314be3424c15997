/*
 * Sets one projectile up as either a level shot or a hopping blob. Both ways go through Start,
 * which sets gravity, layer and look every time, so a bullet can change form between uses, and
 * switches it on last.
 */
#include "enemies/bosses/bullet_boss1.h"

#include "battle/layers.h"
#include "engine/core/fields.h"
#include "engine/physics/rigidbody.h"

namespace zentrix {

BulletBoss1::BulletBoss1() : HoppingBullet({Layer::Ground}) {}

void BulletBoss1::ReadFields(Fields& fields) {
    HoppingBullet::ReadFields(fields);
    fields.Require("shotLook", shotLook_);
    fields.Require("blobLook", blobLook_);
}

void BulletBoss1::FireStraight(Vec2 direction) {
    // The direction's x becomes the scale, so 1 and -1 mirror the picture while other values would
    // also stretch it.
    shotLook_->localScale.x = direction.x;
    Start(direction, false);
}

void BulletBoss1::DropAsBlob(Vec2 hopVelocity) {
    Start(hopVelocity, true);
}

void BulletBoss1::Start(Vec2 direction, bool isBlob) {
    dir1 = direction;
    launch = isBlob ? Launch::fromRest : Launch::byDir1;
    rid->gravityScale = isBlob ? 1 : 0;
    Object().layer = isBlob ? Layer::BossBlob : Layer::BossShot;
    shotLook_->SetActive(!isBlob);
    blobLook_->SetActive(isBlob);
    SetActive(true);
}

}  // namespace zentrix
