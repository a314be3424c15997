/*
 * Alternates between flying to one of the camera's points and attacking from it. Act flies until
 * MoveTo reports arrival, then turns to the attack state and draws the point for the next flight.
 * OnComplete counts the finished attacks, and once the planned number is reached it plans another
 * burst and sends the flyer off.
 */
#include "enemies/behaviours/rocket_flyer.h"

#include "battle/camera/camera_controller.h"
#include "battle/pools/pools.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace zentrix {

void RocketFlyer::ReadFields(Fields& fields) {
    EnemyBase::ReadFields(fields);
    fields.Require("gunRotation", gunRotation);
}

void RocketFlyer::Init() {
    EnemyBase::Init();
    ChoosePoint();
    PlanBurst();
}

void RocketFlyer::ChoosePoint() {
    currentPos_ = Random::Index(CameraController::instance->posMove.size());
}

void RocketFlyer::PlanBurst() {
    combo = 0;
    randomCombo = Random::Int(2, 3);
}

void RocketFlyer::Active() {
    EnemyBase::Active();
    enemyState = EnemyState::run;
    // A boss has its banner.
    if (!IsAnyBoss()) PlaySound(soundGame::soundmissilewarning);
}

void RocketFlyer::Act(float deltaTime) {
    if (enemyState == EnemyState::attack) return Attack(1, aec.attack1, false, maxtimeDelayAttack1);
    PlayAnim(0, aec.run, true);
    // The position is read again on every step, so a point that moves is followed.
    if (!MoveTo(CameraController::instance->posMove.at(currentPos_)->Position(), speed * deltaTime)) return;
    OnArrival();
    FaceHero();
    PlayAnim(0, aec.idle, true);
    enemyState = EnemyState::attack;
    ChoosePoint();
}

void RocketFlyer::OnComplete(const Playback& entry) {
    EnemyBase::OnComplete(entry);
    if (entry.animation != aec.attack1) return;
    skeletonAnimation->ClearTrack(entry.track);
    // With a plan of 2, the first end makes the count 1 and it stays; the second makes it 2 and it
    // leaves.
    if (++combo < randomCombo) return;
    PlanBurst();
    enemyState = EnemyState::run;
}

void RocketFlyer::FireTrooperRocket() {
    if (!incam) return;
    FireRocket(TypedPools().rocketEnemyV2Pooler, BonePosition(boneBarrelGun), *gunRotation, bulletimeexist);
    PlaySound(soundGame::soundv2attack);
}

}  // namespace zentrix
