/*
 * Runs the hero's guns, the laser among them, and the close-range swing. SetGun loads a gun's
 * numbers and fills its magazine; ShootDown starts a shot, and UpdateGun counts down the delay
 * after it and sends the bullets of a W2 burst. Rounds are spent through AddNumberBullet, and
 * UpdateReload answers an empty magazine. While reload is set or the melee box is active,
 * ShootDown does nothing.
 */
#include <string>

#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/hud/ui_panel.h"
#include "battle/pools/pools.h"
#include "battle/sound/sound_controller.h"
#include "battle/weapons/bullet.h"
#include "battle/weapons/laser.h"
#include "data/data_controller.h"
#include "data/data_utils.h"
#include "engine/core/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"

namespace zentrix {
namespace {

// Rows are looked up by currentGun, so they must keep the order of the Gun enum, whatever number a
// pool's name carries. kW7 has no row and must be ruled out before a lookup.
struct GunRow {
    ObjectPooler* ObjectPoolerManager::*pool;
    soundGame sound;
    bool smokes;  // when the trigger is let go
};

// W1 to W6. The laser has neither shots nor a sound of this kind.
constexpr GunRow kGuns[] = {
    {&ObjectPoolerManager::bulletW1Pooler, soundGame::soundshootW1, false},
    {&ObjectPoolerManager::bulletW2Pooler, soundGame::soundshootW2, false},
    {&ObjectPoolerManager::bulletW3Pooler, soundGame::soundshootW3, true},
    {&ObjectPoolerManager::bulletW6Pooler, soundGame::soundshootW4, false},
    {&ObjectPoolerManager::bulletW4Pooler, soundGame::soundshootW5, true},
    {&ObjectPoolerManager::bulletW5Pooler, soundGame::soundshootW6, true},
};

// CreateBulletToa takes the first numberLine_ entries: 3 lines give 0, 10 and -10 degrees, 5 add
// 20 and -20, so the fan stays even about the aim. numberLine_ may not exceed this length.
constexpr float kFanAngles[] = {0, 10, -10, 20, -20};
constexpr float kMuzzleOffset = 0.07f;
constexpr int kBurstLength = 3;
constexpr int kFirstGunSkin = 2;
constexpr int kLowAmmo = 5;

// A gun as it is found in the field: the first row of its table, without stars.
ItemWeapon PlainGun(int gun) {
    const WeaponList& row = DataController::instance->allWeapon.at(gun).weaponList.at(0);
    return {.weponIndex = gun,
            .DmgValue = row.DmgValue[0],
            .ReloadSpeedValue = row.ReloadSpeedValue[0],
            .MagazineValue = row.MagazineValue[0],
            .CritRateValue = row.CritRateValue[0],
            .CritDmgValue = row.CritDmgValue[0],
            .BulletSpeedValue = row.BulletSpeedValue[0],
            .AtkRangeValue = row.AtkRangeValue[0],
            .AtksecValue = row.AtksecValue[0]};
}

}  // namespace

// Refill copies maxNumberBullet, so CalculateForGun has to come before it. Clearing isShoot_ drops
// the rest of a W2 burst, and Refill also ends a running reload.
void PlayerController::SetGun(int index) {
    currentGun = index;
    CalculateForGun();
    isShoot_ = false;
    timePreviousAttack_ = 0;
    Refill();
    if (currentGun != kW7) DisableLaser();
    skeletonAnimation->SetSkin(index + kFirstGunSkin);
}

void PlayerController::CalculateForGun() {
    // Only the weapon in DataUtils::itemWeapon brings its upgraded values. Any other gun, and kW7
    // even when it is that weapon, takes the plain first row; the gloves count either way.
    const bool upgraded = currentGun == DataUtils::itemWeapon.weponIndex && currentGun != kW7;
    const ItemWeapon gun = upgraded ? DataUtils::itemWeapon : PlainGun(currentGun);
    const ItemGloves& gloves = DataUtils::itemGloves;
    damageBullet = gun.DmgValue;
    maxTimeReload_ = gun.ReloadSpeedValue * (1 - gloves.reloadTimeReduce / 100);
    maxNumberBullet = static_cast<int>(gun.MagazineValue);
    critRate = gun.CritRateValue * (1 + gloves.critRateIncrease / 100);
    critDamage = gun.CritDmgValue * (1 + gloves.critDamageIncrease / 100);
    bulletSpeed = gun.BulletSpeedValue;
    attackRange = gun.AtkRangeValue;
    timedelayAttackGun_ = gun.AtksecValue;
    numberLine_ = upgraded && DataUtils::eWeaponLevel >= eLevel::Rare ? 5 : 3;
}

bool PlayerController::RollCrit() const {
    return critRate >= static_cast<float>(Random::Int(1, 99));
}

void PlayerController::ShootDown() {
    if (reload || meleeAtackBox_->IsActiveSelf()) return;
    // Comes before the delay test, so each call shows the beam with the current muzzle and aim,
    // while Pulse still waits.
    if (currentGun == kW7) ActiveLaser();
    if (isShoot_ || timePreviousAttack_ > 0) return;

    skeletonAnimation->SetAnimation(kFireTrack, apc_.fireAnim, false);
    isShoot_ = true;
    if (currentGun != kW7) PlaySound(kGuns[currentGun].sound);
    if (currentGun == kW2) {
        // No bullet leaves here: timePreviousAttack_ is already spent, so the next UpdateGun fires
        // the first of the three.
        countbullet_ = kBurstLength;
        return;
    }
    Fire();
    timePreviousAttack_ = timedelayAttackGun_;
    AddNumberBullet(1);
}

void PlayerController::Fire() {
    switch (currentGun) {
        case kW2: return CreateBullet(false);
        case kW3: return CreateBulletShotGun();
        case kW5: return CreateBulletToa();
        case kW7: return laser_->Pulse();
        default: return CreateBullet(true);
    }
}

void PlayerController::CreateBullet(bool lech) {
    if (!lech) return PlaceBullet(posGun(), 0);
    posIndexBullet_ = 1 - posIndexBullet_;
    PlaceBullet(posGun() + Vec2{0, posIndexBullet_ == 1 ? kMuzzleOffset : -kMuzzleOffset}, 0);
}

void PlayerController::CreateBulletToa() {
    for (int i = 0; i < numberLine_; ++i) PlaceBullet(posGun(), kFanAngles[i]);
}

void PlayerController::PlaceBullet(Vec2 position, float degreesOffAim) {
    ObjectPooler& pool = *(Pools().*kGuns[currentGun].pool);
    // Measured from the muzzle, not from position, so shots shifted by kMuzzleOffset keep the same
    // angle.
    const float angle = (GetTargetTranform() - posGun()).Degrees();
    pool.Spawn(position, angle + degreesOffAim).Get<Bullet>()->dir = GetTargetTranform();
}

void PlayerController::UpdateGun(float deltaTime) {
    effectsmokeendshot_->SetPosition(posGun());
    timePreviousAttack_ -= deltaTime;
    if (!isShoot_ || timePreviousAttack_ > 0) return;
    isShoot_ = false;
    if (currentGun != kW2) return;

    // With a delay of 0.4 s, the three bullets of W2 leave 0.1 s apart and 0.8 s must pass after
    // the last. The whole burst costs one round.
    Fire();
    isShoot_ = --countbullet_ > 0;
    timePreviousAttack_ = timedelayAttackGun_ * (isShoot_ ? 0.25f : 2);
    if (!isShoot_) AddNumberBullet(1);
}

void PlayerController::AddNumberBullet(int spent) {
    numberBullet -= spent;
    hasFired_ = spent > 0;
    Text& label = *GameController::instance->uiPanel->bulletText;
    label.SetText(std::to_string(numberBullet));
    label.color = numberBullet > kLowAmmo ? Color{} : Color{1, 0, 0};
}

void PlayerController::EndShot() {
    // hasFired_ is cleared even if a later test rejects the smoke, so one release gives one puff
    // at most. The kW7 test must precede the table lookup.
    if (!std::exchange(hasFired_, false) || isMeleeAttack || currentGun == kW7 || !kGuns[currentGun].smokes) return;
    if (!effectsmokeendshot_->IsPlaying()) effectsmokeendshot_->Play();
}

void PlayerController::ActiveLaser() {
    laser_->Show(posGun(), GetTargetTranform());
}

void PlayerController::DisableLaser() {
    laser_->Hide();
}

void PlayerController::MeleeAttack() {
    if (timePreviousMeleeAttack_ > 0) return;
    DisableLaser();
    // One timer is both the pause between swings and the length of this one: UpdateMelee switches
    // the box off when it runs out.
    timePreviousMeleeAttack_ = timedelayMeleeAttack_;
    skeletonAnimation->SetAnimation(kActionTrack, apc_.meleeAttackAnim, false);
    meleeAtackBox_->SetPosition(posGun());
    meleeAtackBox_->SetActive(true);
    GameController::instance->PlayVoice(HeroVoice::meleeSwing);
}

void PlayerController::UpdateMelee(float deltaTime) {
    if (timePreviousMeleeAttack_ > 0 && (timePreviousMeleeAttack_ -= deltaTime) <= 0) {
        meleeAtackBox_->SetActive(false);
        EndAction();
    }
    isMeleeAttack = playerState != PlayerState::Jump && Physics::Linecast(foot->Position(), posGun(), lmMeleeAtack_);
}

void PlayerController::UpdateReload(float deltaTime) {
    if (reload) {
        timeReload_ -= deltaTime;
        reloadImg_->localScale.x = Clamp01(1 - timeReload_ / maxTimeReload_);
        if (timeReload_ <= 0) Refill();
    } else if (numberBullet <= 0 && currentGun != DataUtils::itemWeapon.weponIndex) {
        SetGun(DataUtils::itemWeapon.weponIndex);
    } else if (numberBullet <= 0) {
        reload = true;
        timeReload_ = maxTimeReload_;
        DisableLaser();
        PlaySound(soundGame::soundbulletdrop);
        GameController::instance->PlayVoice(HeroVoice::reload);
        skeletonAnimation->SetAnimation(kActionTrack, apc_.reloadAnim, true);
        reloadImg_->localScale.x = 0;
        reloadObj_->SetActive(true);
    }
}

void PlayerController::Refill() {
    // Only a real reload clears the action track; otherwise a gun change in mid-swing would cut
    // off the swing's animation.
    if (std::exchange(reload, false)) skeletonAnimation->ClearTrack(kActionTrack);
    reloadObj_->SetActive(false);
    numberBullet = maxNumberBullet;
    AddNumberBullet(0);
}

}  // namespace zentrix
