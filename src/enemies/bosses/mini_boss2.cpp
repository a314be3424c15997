/*
 * Runs a flying boss with eight guns and a core. Act takes it round a loop: fly to a stop, attack
 * with guns or beams, rest, fly to the next stop. Once gunList is empty the core is exposed and
 * the attacks grow stronger, and the core's end is the boss's end. The gun salvos and the laser
 * hit boxes share one timer, timePreviousAttack.
 */
#include "enemies/bosses/mini_boss2.h"

#include "battle/camera/camera_controller.h"
#include "battle/game_controller.h"
#include "battle/pools/pools.h"
#include "enemies/base/bullet_enemy.h"
#include "enemies/base/hero_side.h"
#include "enemies/bosses/boss_rules.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace zentrix {
namespace {

constexpr int kCoreNumber = 8;
// Index plus one, as in the calls for the guns: 8 + 1. Track 0 is left to the body's animations.
constexpr int kCoreTrack = 9;
constexpr float kCoreShare = 0.6f;
constexpr float kEngageLead = 1.5f;

bool IsMainGun(const BossPart& gun) {
    return gun.index == 0 || gun.index == 3;
}

}  // namespace

void MiniBoss2::ReadFields(Fields& fields) {
    PartedBoss::ReadFields(fields);
    // The core is mounted as number 8, directly after guns 0 to 7, and DeadGun tells it from them
    // by that number.
    if (gunList.size() != kCoreNumber) fields.Fail("needs eight guns");
    if (!boxAttack1 || !boxAttack2 || !boxAttack3) fields.Fail("needs a hit box for each beam");
    fields.Require("gunCenter", gunCenter);
    fields.Require("effectLaze", effectLaze);
}

void MiniBoss2::Init() {
    PartedBoss::Init();
    ChooseStop();
    MountGuns(0);
    Mount(*gunCenter, kCoreNumber, kCoreNumber);
    // Of 1000 health the core gets 600, and the other 400 goes to the guns.
    gunCenter->currentHealth = health * kCoreShare;
    CalculateHealthAllGun(health - gunCenter->currentHealth);
}

void MiniBoss2::Active() {
    PartedBoss::Active();
    PlaySound(soundGame::soundDisplayMiniBoss2);
}

void MiniBoss2::Act(float deltaTime) {
    targetPos->SetPosition(HeroPosition());
    if (enemyState == EnemyState::idle) {
        const bool near =
            std::abs(Origin().x - CameraPosition().x) <= CameraController::instance->Size().y + kEngageLead;
        // DismissWarning succeeds only while the banner shows, so the animation is not restarted
        // on later frames. The state stays idle until OnComplete sees it end.
        if (near && DismissWarning()) PlayAnim(0, aec.run, false);
    } else if (enemyState == EnemyState::run) {
        if (FlyTo(CameraController::instance->posBossMove[currentPos_]->Position(), deltaTime)) AttackAtStop();
    } else if (enemyState == EnemyState::falldown) {
        Rest(deltaTime);
    } else if (IsSweeping()) {
        PulseLasers(deltaTime);
        // Reaching the goal ends the flight but not the beams: they stay lit through the pause,
        // until Rest puts them out.
        if (FlyTo(posTemp_, deltaTime)) enemyState = EnemyState::falldown;
    } else if ((timePreviousAttack -= deltaTime) <= 0) {
        // The main guns fired on arrival and set this delay; the other guns follow when it has run
        // out.
        FireGuns(false);
        enemyState = EnemyState::falldown;
    }
}

void MiniBoss2::OnComplete(const Playback& entry) {
    if (entry.animation != aec.run) return;
    enemyState = EnemyState::run;
    PlayAnim(0, aec.run2, true);
    gunList.front()->Expose();
}

bool MiniBoss2::FlyTo(Vec2 goal, float deltaTime) {
    // Moves at half of `speed`. The exact comparison below relies on MoveTowards returning the
    // goal itself once a step reaches it.
    const Vec2 next = MoveTowards(Origin(), goal, speed / 2 * deltaTime);
    SetPosition(next);
    return next == goal;
}

void MiniBoss2::ChooseStop() {
    currentPos_ = Random::Int(0, static_cast<int>(CameraController::instance->posBossMove.size()) - 1);
}

void MiniBoss2::AttackAtStop() {
    // Picks the stop for the next flight already. The draw may repeat the present one.
    ChooseStop();
    // Only Rest counts this down, so the pause has its full length however long the attack takes.
    timechangePos_ = maxtimedelayChangePos;
    const bool lasers = Random::Int(0, 1) == 1;
    if (gunList.empty()) {
        // With no delay left, a sweep opens its hit boxes on its first frame.
        timePreviousAttack = 0;
        lasers ? BeginSweep(kBeams) : Burst();
    } else if (lasers) {
        BeginSweep(1);
    } else if (FireGuns(true)) {
        enemyState = EnemyState::attack;
    } else {
        // Reached when guns 0 and 3 are both gone: the others fire at once, with no second salvo
        // to wait for.
        FireGuns(false);
        enemyState = EnemyState::falldown;
    }
}

void MiniBoss2::Rest(float deltaTime) {
    if ((timechangePos_ -= deltaTime) > 0) {
        if (IsSweeping()) PulseLasers(deltaTime);
        return;
    }
    enemyState = EnemyState::run;
    // Must go out before the next flight, as a lit first beam counts as sweeping.
    ShowLasers(0);
    PlayAnim(0, aec.run2, true);
}

bool MiniBoss2::FireGuns(bool main) {
    timePreviousAttack = maxtimeDelayAttack1;
    bool fired = false;
    for (const BossPart* gun : gunList) {
        if (IsMainGun(*gun) != main) continue;
        PlayShot(gun->index + 1);
        CreateBullet(gun->Origin());
        fired = true;
    }
    if (fired) PlaySound(soundGame::soundMiniBoss2Attack1);
    return fired;
}

void MiniBoss2::CreateBullet(Vec2 position) {
    LoadHomingShot(TypedPools().bulletMiniBoss2Pooler, position, bulletspeed1).SetActive(true);
}

void MiniBoss2::Burst() {
    for (const SceneObject* beam : effectLaze) {
        BulletEnemy& shot =
            LoadBullet(TypedPools().superBulletMiniBoss2Pooler, gunCenter->Origin(), damage1, bulletspeed1);
        // Each shot takes the rotation of one beam, so the burst spreads as the full sweep does.
        shot.Object().SetRotation(beam->Rotation());
        shot.BeginDisplay({}, *this);
        shot.SetActive(true);
    }
    PlayAnim(kCoreTrack, aec.attack2);
    PlaySound(soundGame::soundMiniBoss2Attack1);
    enemyState = EnemyState::falldown;
}

void MiniBoss2::BeginSweep(int beams) {
    ShowLasers(beams);
    // Fixed when the sweep begins: it heads for where the hero stood then, at the camera's height,
    // and does not follow.
    posTemp_ = {HeroPosition().x, CameraPosition().y};
    enemyState = EnemyState::attack;
    PlayAnim(0, aec.attack1, true);
    PlaySound(soundGame::soundMiniBoss2Attack2);
}

bool MiniBoss2::IsSweeping() const {
    // ShowLasers lights beams from 0 upwards, so the first is lit in a sweep of any size.
    return effectLaze[0]->IsActiveSelf();
}

void MiniBoss2::ShowLasers(int count) {
    for (int i = 0; i < kBeams; ++i) {
        effectLaze[i]->SetActive(i < count);
        CloseBox(LaserBoxes()[i]);
    }
}

// A box that has hit switches itself off. All come back a while after the first one has.
void MiniBoss2::PulseLasers(float deltaTime) {
    if (boxAttack1->IsActiveSelf() || (timePreviousAttack -= deltaTime) > 0) return;
    timePreviousAttack = maxtimeDelayAttack2;
    // Boxes follow their beams, so a sweep with one beam leaves the other two boxes off.
    for (int i = 0; i < kBeams; ++i) LaserBoxes()[i]->SetActive(effectLaze[i]->IsActiveSelf());
}

void MiniBoss2::DeadGun(int indexGun) {
    // Not left to the body's health: that stands still while the hero is dead, and the core's does not.
    if (indexGun == kCoreNumber) return Dead();
    LoseGun(indexGun + 1);
    CalculateAgainHealthAllGun();
}

void MiniBoss2::CalculateAgainHealthAllGun() {
    if (!gunList.empty()) {
        StartTask(delayAddGun());
        return;
    }
    ExposeCore();
    PlayAnim(kCoreTrack, aec.standup);
}

void MiniBoss2::Dead() {
    if (IsDead()) return;
    PartedBoss::Dead();
    // Empties the whole target list, not just this boss's own entries.
    GameController::instance->autoTarget.clear();
    ShowLasers(0);
}

}  // namespace zentrix
