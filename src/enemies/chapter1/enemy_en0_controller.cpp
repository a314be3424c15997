/*
 * Flies one attack pass as a state machine driven from two sides. Act runs the step held in
 * activeAttack and advances it as the drone gets into place, while OnComplete makes the change
 * from shooting to leaving once enough shots are counted. posTemp_ links the steps as flight
 * target or aim point, so a step change must leave in it what the next step reads.
 */
#include "enemies/chapter1/enemy_en0_controller.h"

#include "battle/camera/camera_controller.h"
#include "battle/layers.h"
#include "battle/pools/pools.h"
#include "enemies/base/bullet_enemy.h"
#include "enemies/base/hero_side.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr int kShotsInAPass = 2;
constexpr float kSummonedSlowdown = 3;
constexpr float kPullBackDrop = 2;
constexpr float kGroundClearance = 0.9f;

}  // namespace

void EnemyEN0Controller::Init() {
    EnemyBase::Init();
    activeAttack = Step::approach;
    randomCombo = kShotsInAPass;
}

void EnemyEN0Controller::Active() {
    EnemyBase::Active();
    PlayAnim(0, aec.run, true);
    PlaySound(soundGame::soundEN0Move);
    posTemp_ = CameraPosition();
}

void EnemyEN0Controller::Act(float deltaTime) {
    const float reach = (enemyAutoSpawn ? speed / kSummonedSlowdown : speed) * deltaTime;
    switch (activeAttack) {
        case Step::approach:
            MoveTo(posTemp_, reach);
            // The limit is drawn anew on each call: 2.5 units out, the dive needs a draw of 2.5 or
            // more, and within 1 unit it is certain.
            if (std::abs(Origin().x - CameraPosition().x) <= Random::Real(1, 3)) BeginDive();
            return;
        case Step::dive:
            if (!MoveTo(posTemp_, reach)) return;
            activeAttack = Step::pullBack;
            return PlayAnim(0, aec.run, true);
        case Step::pullBack:
            if (MoveTo(originPos, reach)) activeAttack = Step::shoot;
            return;
        case Step::shoot:
            FaceHero();
            targetPos->SetPosition(posTemp_);
            return Attack(1, aec.attack1, false, maxtimeDelayAttack1);
        case Step::leave:
            if (MoveTo(posTemp_, reach)) SetActive(false);
            return;
    }
}

void EnemyEN0Controller::BeginDive() {
    activeAttack = Step::dive;
    const Vec2 aside = Origin() + Vec2{static_cast<float>(Random::Int(-2, 1)), 0};
    // A summoned drone starts low, and would pull back into the ground.
    const RaycastHit ground =
        Physics::Raycast(aside, {0, -1}, kPullBackDrop + kGroundClearance, {Layer::Ground, Layer::PlainGround});
    // Ground 1.5 below gives a drop of 1.5 - 0.9 = 0.6, and none within 2.9 gives the full 2.
    // Ground nearer than 0.9 lifts the point instead.
    originPos = aside - Vec2{0, ground ? ground.distance - kGroundClearance : kPullBackDrop};
    posTemp_ = HeroPosition();
    PlayAnim(0, aec.run2, true);
}

void EnemyEN0Controller::OnEvent(const Playback& entry, const AnimationEvent&) {
    if (entry.animation != aec.attack1) return;
    // Counted before the camera check, so a shot held back off screen still uses its turn and the
    // drone can leave.
    const Vec2 muzzle = BonePosition(combo++ == 0 ? boneBarrelGun : boneBarrelGun1);
    if (!incam) return;
    // The first shot aims where the hero stood as the dive began; the position read afterwards
    // serves the next one.
    FireAimed(TypedPools().bulletEnemyEN0Pooler, muzzle, posTemp_, damage1, bulletspeed1).BeginDisplay({}, *this);
    posTemp_ = HeroPosition();
    PlaySound(soundGame::soundEN0Attack);
}

void EnemyEN0Controller::OnComplete(const Playback& entry) {
    EnemyBase::OnComplete(entry);
    if (entry.animation != aec.attack1) return;
    skeletonAnimation->ClearTrack(entry.track);
    if (combo < randomCombo) return;
    activeAttack = Step::leave;
    posTemp_ = {CameraController::instance->WallX(kLeftWall),
                CameraPosition().y + static_cast<float>(Random::Int(-2, 0))};
}

void EnemyEN0Controller::OnContact(Collider& other) {
    EnemyBase::OnContact(other);
    if (isActive) ExPlo(other);
}

}  // namespace zentrix
