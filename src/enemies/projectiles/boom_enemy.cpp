/*
 * Marks the landing point when the bomb appears and removes the mark when it goes. The marker
 * comes from a pool, so each one spawned must be switched off again.
 */
#include "enemies/projectiles/boom_enemy.h"

#include "battle/layers.h"
#include "battle/pools/pools.h"
#include "battle/sound/sound_controller.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kMarkerReach = 1000;

}  // namespace

void BoomEnemy::OnSwitchedOn() {
    const RaycastHit ground = Physics::Raycast(Position(), -Object().Up(), kMarkerReach, kGroundLayers);
    // With no ground within reach the bomb falls unmarked, and the handle stays empty.
    if (ground) targetboom_ = &Pools().targetboomPooler->Spawn(ground.point);
}

void BoomEnemy::OnSwitchedOff() {
    BulletEnemy::OnSwitchedOff();
    // Empties the handle first, so a second switch-off cannot hide a marker already handed back.
    if (SceneObject* marker = std::exchange(targetboom_, nullptr)) marker->SetActive(false);
}

void BoomEnemy::OnContact(Collider& other) {
    BulletEnemy::OnContact(other);
    if (kGroundLayers.Has(other.Object().layer)) Hit();
}

void BoomEnemy::Hit() {
    BulletEnemy::Hit();
    Pools().effectExploBulletEnemyV1Pooler->Spawn(Position());
    PlaySound(soundGame::soundv3bombexplo);
}

}  // namespace zentrix
