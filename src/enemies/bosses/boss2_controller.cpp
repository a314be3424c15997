/*
 * Drives a boss made of separately destroyed parts, each animated on its own track. Before the
 * core opens, machine gun bursts alternate with rocket salvos while the launcher runs on a timer
 * of its own. Animation events release the shots, and each rocket's event schedules the next gun.
 * DeadGun moves the fight on: the last rocket gun's loss exposes the machine gun, whose loss opens
 * the core, and the core's loss is the boss's death.
 */
#include "enemies/bosses/boss2_controller.h"

#include "battle/camera/camera_controller.h"
#include "battle/pools/pools.h"
#include "enemies/base/bullet_enemy.h"
#include "enemies/bosses/boss_rules.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace zentrix {
namespace {

// A part's number is its track; the rocket guns are 1 to 4.
constexpr int kLauncherTrack = 0;
constexpr int kLastRocketGun = 4;
constexpr int kMachineGunTrack = 5;
constexpr int kCoreTrack = 6;
constexpr int kBreathTrack = 7;
constexpr int kLauncherBone = 4;
constexpr int kMachineGunBone = 5;
constexpr int kCoreBone = 6;

constexpr float kCoreShare = 0.4f;
constexpr float kMachineGunShare = 0.2f;
constexpr float kEngageLead = 3;
constexpr float kRotationBullet = 111;
// A throw's reach is the table's speed over these.
constexpr std::array kRocketDivisors{1.5f, 2.0f, 2.5f, 3.0f};
constexpr float kGrenadeDivisor = 2.5f;

}  // namespace

void Boss2Controller::ReadFields(Fields& fields) {
    PartedBoss::ReadFields(fields);
    // ShootRocket looks up a divisor by gun number, so the two counts have to agree.
    if (gunList.size() != kRocketDivisors.size()) fields.Fail("needs four rocket guns");
    fields.Require("enemyGrenade", enemyGrenade);
    fields.Require("machineGun", machineGun);
    fields.Require("centerEnergy", centerEnergy);
}

void Boss2Controller::Init() {
    PartedBoss::Init();
    randomCombo = Random::Int(3, 5);
    timePreviousAttack = maxtimeDelayAttack1;
    maxCountGrenade_ = Random::Int(2, 4);
    timeGrenade_ = 3 * maxtimeDelayAttack2;

    MountGuns(1);
    Mount(*enemyGrenade, kLauncherTrack, kLauncherBone);
    Mount(*machineGun, kMachineGunTrack, kMachineGunBone);
    Mount(*centerEnergy, kCoreTrack, kCoreBone);
    machineGun->currentHealth = health * kMachineGunShare;
    centerEnergy->currentHealth = health * kCoreShare;
    // The rocket guns get what the other two parts leave. Of a health of 1000, the core takes 400
    // and the machine gun 200, which leaves 400 for the four.
    CalculateHealthAllGun(health - centerEnergy->currentHealth - machineGun->currentHealth);
}

void Boss2Controller::Active() {
    PartedBoss::Active();
    gunList.front()->SetActive(true);
    // The launcher takes the first track over.
    skeletonAnimation->SetAnimation(kBreathTrack, aec.idle, true);
}

// Its first gun can be hit from further off than it engages. It answers that too, or it could be taken apart unopposed.
bool Boss2Controller::ShouldEngage() const {
    return currentHealth < health ||
           std::abs(Origin().x - CameraPosition().x) <= CameraController::instance->Size().y + kEngageLead;
}

void Boss2Controller::Act(float deltaTime) {
    if (IsWarningShown()) {
        if (!ShouldEngage()) return;
        DismissWarning();
        if (!gunList.empty()) gunList.front()->Expose();
    }
    // No attack is made while the core opens; the end of the standup animation moves the state on.
    if (enemyState == EnemyState::run) return;
    if (enemyState == EnemyState::falldown) return AttackCenterEnergy(deltaTime);

    // A salvo ends with its fourth gun or when timeAttack_ runs out, whichever is first. The timer
    // matters because a shot out of view schedules no next gun, and the boss would otherwise stay
    // in the attack state.
    if (enemyState == EnemyState::idle) {
        MachineGunAttack(deltaTime);
    } else if ((timeAttack_ -= deltaTime) <= 0) {
        enemyState = EnemyState::idle;
    }
    GrenadeAttack(deltaTime);
}

void Boss2Controller::OnEvent(const Playback& entry, const AnimationEvent&) {
    // Counted before the view is checked, so that the launcher also closes after throws made out
    // of view.
    if (entry.animation == aec.attack2) ++countGrenade_;
    if (!incam) return;
    if (entry.animation == aec.attack1) {
        ShootMachineGun();
    } else if (entry.animation == aec.attack2) {
        Lob(TypedPools().grenadeenemyBoss2Pooler, boneGun[kLauncherBone], bulletspeed2 / kGrenadeDivisor, true);
        PlaySound(soundGame::soundenemygrenadeBoss2);
    } else if (IsShot(entry)) {
        ShootRocket(entry.track);
    }
}

void Boss2Controller::OnComplete(const Playback& entry) {
    if (entry.animation == aec.attack2) {
        if (countGrenade_ >= maxCountGrenade_) CloseLauncher();
    } else if (entry.animation == aec.jumpOut) {
        isGrenade_ = Launcher::closed;
        timeGrenade_ = 3 * maxtimeDelayAttack2;
    } else if (entry.animation == aec.standup) {
        // The core can be hit and begins to attack only now, when the opening animation has ended.
        ExposeCore();
        enemyState = EnemyState::falldown;
    }
}

void Boss2Controller::MachineGunAttack(float deltaTime) {
    if ((timePreviousAttack -= deltaTime) > 0) return;
    PlayAnim(kMachineGunTrack, aec.attack1);
    timePreviousAttack = maxtimeDelayAttack1;
    // Renewed with each shot, so a salvo starts with its full time limit.
    timeAttack_ = maxtimedelayChangePos;
    if (++combo < randomCombo) return;
    // Without rocket guns there is no salvo, and one burst follows another.
    if (!gunList.empty()) {
        enemyState = EnemyState::attack;
        // The salvo starts at the first gun left and climbs to the fourth: with gun 1 gone, it
        // runs 2, 3, 4.
        StartTask(delayShot(gunList.front()->index, maxtimeDelayAttack2));
    }
    BeginBurst();
}

void Boss2Controller::BeginBurst() {
    combo = 0;
    randomCombo = Random::Int(3, 4);
}

void Boss2Controller::ShootMachineGun() {
    BulletEnemy& shot =
        LoadHomingShot(TypedPools().bulletMachinegunBoss2Pooler, machineGun->Origin(), bulletspeed1 / 2);
    shot.Object().SetRotation(kRotationBullet);
    shot.SetActive(true);
    PlaySound(soundGame::soundmachinegunBoss2);
}

Task Boss2Controller::delayShot(int gun, float time) {
    co_await WaitSeconds(time);
    PlayShot(gun);
}

void Boss2Controller::ShootRocket(int gun) {
    // Guns count from 1 and the arrays from 0. With a bulletspeed2 of 6, gun 1 throws with a reach
    // of 6 / 1.5 = 4 and gun 4 with 6 / 3 = 2.
    Lob(TypedPools().rocketBoss2Pooler, boneGun[gun - 1], bulletspeed2 / kRocketDivisors[gun - 1], false);
    PlaySound(soundGame::soundrocketBoss2);
    if (gun < kLastRocketGun) {
        StartTask(delayShot(gun + 1, maxtimeDelayAttack2 / 2));
    } else if (enemyState == EnemyState::attack) {
        enemyState = EnemyState::idle;
    }
}

void Boss2Controller::Lob(ObjectPoolerHaveScript* pool, Bone from, float reach, bool spread) const {
    BulletEnemy& shell = LoadBullet(pool, BonePosition(from), damage2, bulletspeed2 / 2);
    shell.SetDir(reach, spread, spread);
    shell.SetActive(true);
}

void Boss2Controller::GrenadeAttack(float deltaTime) {
    // The timer stands still while the launcher closes; the end of that animation sets it again.
    if (isGrenade_ == Launcher::closing || (timeGrenade_ -= deltaTime) > 0) return;
    // The first time it runs out only opens the launcher, and later times throw. With a
    // maxtimeDelayAttack2 of 1, a closed launcher opens after 3 seconds and throws 2 seconds
    // later, then every 2 seconds.
    PlayAnim(kLauncherTrack, isGrenade_ == Launcher::closed ? aec.jump : aec.attack2);
    isGrenade_ = Launcher::open;
    timeGrenade_ = 2 * maxtimeDelayAttack2;
}

void Boss2Controller::CloseLauncher() {
    countGrenade_ = 0;
    maxCountGrenade_ = Random::Int(2, 4);
    PlayAnim(kLauncherTrack, aec.jumpOut);
    isGrenade_ = Launcher::closing;
}

void Boss2Controller::AttackCenterEnergy(float deltaTime) {
    // The timer starts at zero, so the first ball comes on the first step after the core has
    // opened.
    if ((timeEnergy_ -= deltaTime) > 0) return;
    timeEnergy_ = maxtimeDelayAttack2;
    PlayAnim(kCoreTrack, aec.attack3);
    BulletEnemy& ball = LoadBullet(TypedPools().bulletenergyBoss2Pooler, centerEnergy->Origin(), damage2, bulletspeed2);
    // The ball leaves to the left and upwards. With a bulletspeed2 of 6, that is 2 to 3 sideways
    // and 1.7 to 2.4 up.
    ball.dir1 = {-bulletspeed2 / Random::Real(2, 3), bulletspeed2 / Random::Real(2.5f, 3.5f)};
    ball.BeginDisplay({}, *this);
    ball.SetActive(true);
}

void Boss2Controller::DeadGun(int indexGun) {
    switch (indexGun) {
        case kLauncherTrack: return;
        case kCoreTrack: return Dead();
        case kMachineGunTrack:
            // Played on the launcher's track, so it takes the place of any throw there. Its end is
            // what exposes the core.
            PlayAnim(kLauncherTrack, aec.standup);
            PlayAnim(kMachineGunTrack, aec.falldown);
            enemyState = EnemyState::run;
            return;
        default:
            LoseGun(indexGun);
            if (gunList.empty()) return ExposeMachineGun();
            StartTask(delayAddGun());
    }
}

void Boss2Controller::ExposeMachineGun() {
    machineGun->Expose();
    // A salvo has no gun left to finish it, so the machine gun takes over at once with a new
    // burst.
    if (enemyState != EnemyState::attack) return;
    enemyState = EnemyState::idle;
    BeginBurst();
}

}  // namespace zentrix
