/*
 * Flies the grenade and the bomb until they touch something that sets them off, then swaps them
 * for a blast from a pool. Both share Burst for the swap and ReturnIfLost for those that hit
 * nothing. BlastArea opens a blast's collider only for a short window.
 */
#include "battle/weapons/explosives.h"

#include "battle/camera/camera_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/layers.h"
#include "battle/pools/pools.h"
#include "battle/sound/sound_controller.h"
#include "engine/core/fields.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kLostBelowView = 20;
constexpr float kFlareTime = 0.15f;

void Burst(Component& explosive, ObjectPooler& blasts) {
    blasts.Spawn(explosive.Position());
    explosive.SetActive(false);
    PlaySound(soundGame::exploGrenade);
}

// One that went down a pit would fall for ever.
void ReturnIfLost(Component& explosive) {
    if (explosive.Position().y < CameraController::instance->Position().y - kLostBelowView) explosive.SetActive(false);
}

}  // namespace

void Grenade::ReadFields(Fields& fields) {
    rid_ = Object().Get<Rigidbody>();
    fields.Require("force", force_);
}

void Grenade::OnSwitchedOn() {
    if (const PlayerController* hero = PlayerController::instance) rid_->AddForce(Vec2{hero->Facing().x, 1} * force_);
}

void Grenade::OnFrame(float) {
    ReturnIfLost(*this);
}

void Grenade::OnContact(Collider& other) {
    const Layer layer = other.Object().layer;
    // Ground counts only when the grenade is above the platform's position: at y 1 it passes one
    // at y 2, at y 2.5 it bursts on it. Enemies set it off at any height.
    if (kEnemyBodyLayers.Has(layer) || (kGroundLayers.Has(layer) && Position().y > other.Position().y)) HitGrenade();
}

void Grenade::HitGrenade() {
    CameraController::instance->Shake(ShakeType::ExplosionShake);
    Burst(*this, *Pools().effectGrenadePooler);
}

void BoomPlane::OnFrame(float) {
    ReturnIfLost(*this);
}

void BoomPlane::OnContact(Collider& other) {
    const Layer layer = other.Object().layer;
    if (kEnemyBodyLayers.Has(layer) || kGroundLayers.Has(layer)) Burst(*this, *Pools().exploPlanePooler);
}

void BlastArea::ReadFields(Fields& fields) {
    fields.Read("delay", delay_);
}

Task BlastArea::Flare() {
    Collider& area = *Object().Get<Collider>();
    if (delay_ > 0) {
        // The area must be shut during the wait, or it could hurt at once. A delay of 0.2 makes it
        // hurt from 0.2 s to 0.35 s.
        area.SetEnabled(false);
        co_await WaitSeconds(delay_);
    }
    area.SetEnabled(true);
    co_await WaitSeconds(kFlareTime);
    area.SetEnabled(false);
}

}  // namespace zentrix
