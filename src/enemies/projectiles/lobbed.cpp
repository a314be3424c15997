/*
 * Bursts thrown grenades on ground below them, leaves behind whatever Remains picks, and keeps the
 * rocket turned along its velocity.
 */
#include "enemies/projectiles/lobbed.h"

#include "battle/layers.h"
#include "battle/pools/pools.h"
#include "battle/sound/sound_controller.h"
#include "engine/physics/physics.h"

namespace zentrix {

void GrenadeEnemyN3::OnContact(Collider& other) {
    BulletEnemy::OnContact(other);
    // Compares the positions of the two objects, not the point of contact.
    if (kGroundLayers.Has(other.Object().layer) && Position().y > other.Position().y) Hit();
}

void GrenadeEnemyN3::Hit() {
    BulletEnemy::Hit();
    Remains().Spawn(Position());
    PlaySound(soundGame::exploGrenade);
}

ObjectPooler& GrenadeEnemyN3::Remains() const {
    return *Pools().effectExploBulletEnemyV1Pooler;
}

ObjectPooler& GrenadeEnemy4::Remains() const {
    return *Pools().slowArenaGrenadeEnemy4Pooler;
}

void BulletEnemyV1::OnSwitchedOn() {
    GrenadeEnemyN3::OnSwitchedOn();
    Object().SetRotation(dir.Degrees());
}

void BulletEnemyV1::OnAfterFrame(float) {
    Object().SetRotation(rid->Velocity().Degrees());
}

Vec2 ThrowAtMarker(Vec2 from, Vec2 marker, float lift) {
    // From (0, 0) to (4, 2) with lift 5 gives (4, 7): after one second under gravity 10 the height
    // is 7 - 5 = 2.
    return marker.x == from.x ? Vec2{} : marker - from + Vec2{0, lift};
}

}  // namespace zentrix
