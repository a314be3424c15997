/*
 * Flies the boss in over the middle of the view, waits until its list of minions is empty, then
 * runs a loop of timed attacks. Act dispatches on enemyState, and during an attack on typeAttack,
 * with timePreviousAttack as the one countdown that attacks and moves share. Rockets and shots
 * only start an animation, and OnEvent looses the projectile when that animation raises its event;
 * drones come straight from SpawnEN0. Above half health the order is rockets, move,
 * shotsBeforeDrones, drones, move, shots; otherwise it is rockets, shots, move, drones, move.
 */
#include "enemies/bosses/mini_boss3_controller.h"

#include "battle/camera/camera_controller.h"
#include "battle/pools/pools.h"
#include "enemies/base/enemy_manager.h"
#include "enemies/base/hero_side.h"
#include "enemies/bosses/boss_rules.h"
#include "enemies/bosses/enemy_fear_run.h"
#include "enemies/projectiles/lobbed.h"
#include "engine/animation/animator.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

// The idle loop runs on this track while the attacks play on track 0.
constexpr int kHoverTrack = 1;
constexpr float kGroundReach = 10000;
constexpr int kVolleys = 2;
constexpr int kShots = 5;
constexpr float kRocketLift = 3.5f;
constexpr float kLowSpot = 1, kHighSpot = 2.5f;  // above the middle of the view
constexpr float kDeathBlow = 1000;

}  // namespace

void MiniBoss3Controller::ReadFields(Fields& fields) {
    EnemyBase::ReadFields(fields);
    fields.Require("enemyfearruns", enemyfearruns);
    fields.Require("target", target);
    // Both lists need an entry: back() is undefined on an empty vector, and ShootRocket takes a
    // remainder by target.size().
    if (enemyfearruns.empty() || target.empty()) fields.Fail("needs a captive and a marker");
    enemyBiHut_ = enemyfearruns.back();
    fields.Require("anim", anim_);
    // Whichever event this animator raises removes the captive, since its content is not looked
    // at.
    anim_->event.Connect(*this, [this](const AnimationEvent&) { RemoveEnemyBiHut(); });
    fields.Require("effectsmoke", effectsmoke_);
    fields.Require("bodydie", bodydie_);
}

void MiniBoss3Controller::Init() {
    EnemyBase::Init();
    if (const RaycastHit ground = Physics::Raycast(Origin(), -Object().Up(), kGroundReach, lmground)) {
        posOfGround_ = ground.point;
    }
    for (EnemyFearRun* minion : enemyfearruns) {
        const float x = minion->Position().x;
        // The captive stays below the boss, while the others move up beside it so that its flight
        // does not carry them along.
        if (minion != enemyBiHut_) minion->Object().SetParent(Object().Parent());
        minion->SetPosition({x, posOfGround_.y});
    }
}

void MiniBoss3Controller::Active() {
    EnemyBase::Active();
    for (EnemyFearRun* minion : enemyfearruns) minion->SetActive(true);
    leftFace->SetActive(true);
    anim_->Play("hut");
}

void MiniBoss3Controller::RemoveEnemyBiHut() {
    enemyBiHut_->Vanish();
    leftFace->SetActive(false);
}

void MiniBoss3Controller::Act(float deltaTime) {
    if (enemyState == EnemyState::idle) return FlyIn(deltaTime);
    if (enemyState == EnemyState::run) {
        // Once due, the countdown stays at or below zero, so IsDue holds on each later frame and
        // the move goes on until MoveTo reports arrival.
        if (IsDue(deltaTime) && MoveTo(posTemp_, speed / 3 * deltaTime)) Arrive();
        return;
    }
    switch (typeAttack) {
        case Pattern::rockets: return ShootRocket(deltaTime);
        case Pattern::shots:
        case Pattern::shotsBeforeDrones: return ShootEnergy(deltaTime);
        case Pattern::drones: return SpawnEN0(deltaTime);
    }
}

// By steps, not by a velocity: that would carry it on through the view and away while the hero lies dead.
void MiniBoss3Controller::FlyIn(float deltaTime) {
    const float middle = CameraPosition().x;
    // Only the horizontal gap counts; the height is kept during the approach.
    if (std::abs(Origin().x - middle) >= CameraController::instance->Size().y) {
        MoveTo({middle, Origin().y}, speed / 4 * deltaTime);
    } else {
        BeginAttack();
    }
}

void MiniBoss3Controller::BeginAttack() {
    // FlyIn calls this on each frame near the middle, and nothing starts until the last minion has
    // left the list.
    if (!enemyfearruns.empty()) return;
    Engage(*this);
    skeletonAnimation->SetAnimation(kHoverTrack, aec.idle, true);
    anim_->SetActive(false);
    Begin(Pattern::rockets);
    timePreviousAttack = maxtimeDelayAttack1 / 2;
}

// Starts a series. The countdown is left alone, so whatever delay was set before still runs down
// ahead of the first attack.
void MiniBoss3Controller::Begin(Pattern pattern) {
    enemyState = EnemyState::attack;
    typeAttack = pattern;
    combo = 0;
    randomCombo = pattern == Pattern::rockets  ? Random::Int(4, 5)
                  : pattern == Pattern::drones ? Random::Int(3, 5)
                                               : kShots;
    rightFace->SetActive(pattern == Pattern::drones);
    if (pattern != Pattern::shots && pattern != Pattern::drones) return;
    // Revving at once would cut short the animation that has yet to fire the last shot.
    if (currentAnim == aec.attack1 || currentAnim == aec.attack3) {
        afterShot_ = aec.jumpOut;
    } else {
        PlayAnim(0, aec.jumpOut, true);
    }
}

// Does not rearm the countdown: each attack must set the next delay itself, or it would repeat on
// every frame.
bool MiniBoss3Controller::IsDue(float deltaTime) {
    if ((timePreviousAttack -= deltaTime) <= 0) return true;
    FaceHero();
    return false;
}

// Aims one rocket and starts its animation; OnEvent launches it with the velocity stored here.
// With randomCombo at 4, a volley is three rockets followed by a third of the delay and one
// followed by all of it. Begin does not run between volleys, so both have the same size and the
// series comes to eight.
void MiniBoss3Controller::ShootRocket(float deltaTime) {
    if (!IsDue(deltaTime)) return;
    const auto reach = static_cast<float>(Random::Int(5, 9));
    // With three markers the picks run 0, 1, 2, 0, and the count carries on into the next series.
    SceneObject& marker = *target[randomTarget_++ % target.size()];
    marker.SetActive(false);  // so that its warning starts afresh
    marker.SetPosition({Origin().x + (FlipX() ? reach : -reach), posOfGround_.y});
    marker.SetActive(true);
    // Must follow the placing of the marker, whose position sets the throw.
    Throw(marker);
    PlayAnim(0, aec.attack1, false);

    timePreviousAttack = maxtimeDelayAttack1 / 3;
    if (++combo < randomCombo) return;
    combo = 0;
    timePreviousAttack = maxtimeDelayAttack1;
    if (++countShootRocket_ < kVolleys) return;
    countShootRocket_ = 0;
    HideMarkers();
    IsAboveHalf() ? Relocate(Random::Real(1, 4), kLowSpot) : Begin(Pattern::shots);
}

void MiniBoss3Controller::Throw(const SceneObject& marker) {
    rocketVelocity_ = ThrowAtMarker(Origin(), marker.Position(), kRocketLift);
}

void MiniBoss3Controller::HideMarkers() {
    for (SceneObject* marker : target) marker->SetActive(false);
}

// Fires kShots aimed shots, half a delay apart. Above half health the next series begins on the
// spot; otherwise the boss moves first, and Arrive picks the sequel.
void MiniBoss3Controller::ShootEnergy(float deltaTime) {
    if (!IsDue(deltaTime)) return;
    PlayAnim(0, aec.attack3, false);
    timePreviousAttack = maxtimeDelayAttack1 / 2;
    if (++combo < randomCombo) return;
    const bool beforeDrones = typeAttack == Pattern::shotsBeforeDrones;
    if (IsAboveHalf()) return Begin(beforeDrones ? Pattern::drones : Pattern::rockets);
    Relocate(static_cast<float>(Random::Int(1, 3)), beforeDrones ? kHighSpot : kLowSpot);
    if (beforeDrones) timePreviousAttack = maxtimeDelayAttack1;
}

// Releases three to five drones at rightFace, a third of the delay apart, then moves to the high
// spot.
void MiniBoss3Controller::SpawnEN0(float deltaTime) {
    if (!IsDue(deltaTime)) return;
    EnemyBase& drone = TypedPools().enemyN0Pooler->GetEnemyPooledObject();
    drone.SetPosition(rightFace->Position());
    drone.enemyAutoSpawn = true;
    drone.Init();
    drone.SetActive(true);
    PlayAnim(0, aec.attack2, true);

    timePreviousAttack = maxtimeDelayAttack1 / 3;
    if (++combo < randomCombo) return;
    rightFace->SetActive(false);
    Relocate(Random::Real(1, 4), kHighSpot);
    // Act waits for the countdown before it moves, so the boss hovers for this full delay and then
    // sets off.
    timePreviousAttack = maxtimeDelayAttack1;
}

// To the side of the view that is away from the hero.
void MiniBoss3Controller::Relocate(float distance, float height) {
    // With the camera at x 11, the boss at 12 and the hero at 10, a distance of 3 gives 14. The
    // spot is fixed here and does not follow the camera later. typeAttack still names the series
    // just ended, which Arrive relies on.
    posTemp_ = CameraPosition() + Vec2{HeroPosition().x > Origin().x ? -distance : distance, height};
    enemyState = EnemyState::run;
}

// Chooses the next series from the one that ended before the move. After drones, for example, it
// is shots above half health and rockets below.
void MiniBoss3Controller::Arrive() {
    const bool high = typeAttack == Pattern::drones || typeAttack == Pattern::shotsBeforeDrones;
    timePreviousAttack = high ? maxtimeDelayAttack2 : maxtimeDelayAttack1;
    if (IsAboveHalf()) return Begin(high ? Pattern::shots : Pattern::shotsBeforeDrones);
    Begin(high ? Pattern::rockets : Pattern::drones);
}

void MiniBoss3Controller::OnEvent(const Playback& entry, const AnimationEvent&) {
    const Vec2 muzzle = BonePosition(boneBarrelGun);
    if (entry.animation == aec.attack1) {
        BulletEnemy& rocket = LoadBullet(TypedPools().rocketMiniBoss3Pooler, muzzle, damage1, bulletspeed1);
        rocket.BeginDisplay(rocketVelocity_, *this);
        rocket.SetActive(true);
        PlaySound(soundGame::soundv1attack);
    } else if (entry.animation == aec.attack3) {
        FireAimed(TypedPools().energyMNB3BasePooler, muzzle, HeroPosition(), damage1, bulletspeed1)
            .BeginDisplay({}, *this);
        PlaySound(soundGame::soundb1fire);
    }
}

void MiniBoss3Controller::OnComplete(const Playback& entry) {
    EnemyBase::OnComplete(entry);
    if (entry.animation != aec.attack1 && entry.animation != aec.attack3) return;
    // The exchange empties afterShot_, so the jumpOut loop follows just this one shot and later
    // shots fall back to idle.
    PlayAnim(0, afterShot_ ? std::exchange(afterShot_, {}) : aec.idle, true);
}

void MiniBoss3Controller::TakeDamage(float damage, bool crit, bool iamGunboss, bool takedamagebyrocket) {
    // The base class goes first, so that ShowDamage sees the boss as the hit has left it.
    EnemyBase::TakeDamage(damage, crit, iamGunboss, takedamagebyrocket);
    ShowDamage(*this, *effectsmoke_);
}

void MiniBoss3Controller::Dead() {
    // A second call would start the chain of blasts again.
    if (IsDead()) return;
    EnemyBase::Dead();
    rightFace->SetActive(false);
    HideMarkers();
    // A copy, since a drone may leave the list as it dies.
    for (const auto drones = EnemyManager::instance->ListOf(EnemyType::enemyen0); EnemyBase * drone : drones) {
        // Strikes every listed enemy of this type, whether or not this boss released it.
        drone->TakeDamage(kDeathBlow);
    }
    StartTask(delayExplo());
}

Task MiniBoss3Controller::delayExplo() {
    // A local of the coroutine, so it lives on in its frame while the blasts are awaited.
    const std::array bones{boneBarrelGun, boneBarrelGun1, boneBarrelGun2};
    co_await BlastBones(this, Pools().exploBeforeBoss2DiePooler, bones, soundGame::soundexploenemy);
    co_await WaitSeconds(0.5f);
    LeaveRemains(*this, bodydie_);
    FinalBlast(*this, Pools().exploMiniBoss1Pooler);
}

}  // namespace zentrix
