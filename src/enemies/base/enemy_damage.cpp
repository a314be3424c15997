/*
 * Carries an enemy from a hit to its death. A contact goes on to TakeHit, TakeDamage lowers
 * currentHealth, and at zero or below Dead() shuts the enemy down, pays out its drop and reports
 * the kill. The die state is what keeps a death from being counted twice, since Dead() tests it
 * before anything else. Coins come out of a total that the battle holds and the enemies share.
 */
#include "battle/display/line_blood.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/layers.h"
#include "battle/pickups/items.h"
#include "battle/pools/pools.h"
#include "data/data_controller.h"
#include "data/data_utils.h"
#include "enemies/base/bullet_enemy.h"
#include "enemies/base/enemy_base.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kShieldSparkSpread = 0.05f;
constexpr int kKillsForGrenadeFeat = 3;

// Only places the item. The caller fills it in and then switches it on.
ItemBase& PlaceItem(ObjectPoolerHaveScript* pool, Vec2 position) {
    ItemBase& item = pool->GetItemPooledObject();
    item.SetPosition(position);
    return item;
}

}  // namespace

// The kill zone switches the enemy off without Dead(), so this path gives no drop and reports no
// kill. Other contacts count only while it is in view and alive.
void EnemyBase::OnContact(Collider& other) {
    if (other.Object().layer == Layer::KillZone) return SetActive(false);
    if (incam && !IsDead()) TakeHit(other);
}

// The count is kept on the hero, so kills of different enemies add up: the first two return early,
// the third reports the feat and starts again from 0.
void EnemyBase::OnGrenadeKill() {
    AutoTarget::OnGrenadeKill();
    int& kills = PlayerController::instance->countKillByGrenade;
    if (++kills < kKillsForGrenadeFeat) return;
    DataController::instance->DoAchievement(kAchieveTripleGrenadeKill, 1);
    kills = 0;
}

void EnemyBase::TakeDamage(float damage, bool crit, bool iamGunboss, bool takedamagebyrocket) {
    if (PlayerController::instance->playerState == PlayerState::Die) return;
    if (isShield && !takedamagebyrocket) {
        Pools().hitshieldEffectPooler->Spawn(PointNearOrigin(kShieldSparkSpread));
        return SpawnNumberMissionText();
    }
    currentHealth -= damage;
    if (currentHealth <= 0) Dead();
    // Damage flagged this way shows on the boss bar alone, without the flash, hit effect or number
    // below.
    if (iamGunboss) return bossHealth.Lower(damage);

    if (lineBlood) {
        // Dead() has already hidden the bar by now, and showing it again would leave it over the
        // body.
        if (!IsDead()) lineBlood->Show(currentHealth, health, true);
    } else if (IsAnyBoss()) {
        bossHealth.Lower(damage);
    }
    skeletonAnimation->Flash();
    if (IsAnyBoss() || isMachine) SpawnHitEffect();
    SpawnNumberDamageText(damage, crit);
}

void EnemyBase::Dead() {
    if (IsDead()) return;
    // Set before the rest, so that a nested call to Dead() returns at once and PlayAnim refuses to
    // start anything over the death animation.
    enemyState = EnemyState::die;
    GameController& battle = *GameController::instance;
    if (haveItem) haveItem->SetActive(false);
    if (lineBlood) lineBlood->Hide();
    if (rid) rid->SetVelocity({});
    if (takeDamageBox) takeDamageBox->SetEnabled(false);
    for (Collider* box : {boxAttack1, boxAttack2, boxAttack3}) CloseBox(box);
    battle.targetDetectSprite->SetActive(false);
    ClearTracks();
    DisableAllBullet();

    if (IsAnyBoss()) {
        if (aec.die) skeletonAnimation->SetAnimation(0, aec.die, true);
        bossHealth.Hide();
    } else {
        ItemDropFormDead();
        // A burning enemy loops its run, while another plays its death once. With no animation to
        // play it is switched off here, but the steps below still run.
        const AnimationRef lastAct = frameOn ? aec.run2 : aec.die;
        lastAct ? skeletonAnimation->SetAnimation(0, lastAct, frameOn) : SetActive(false);
    }

    battle.RemoveTarget(this);
    PlayerController::instance->SelectNonTarget(PlayerController::instance->Facing());
    battle.AddCombo();
    ReportKill();
    if (deathSound_) PlaySound(*deathSound_);
}

// A mini boss counts for the daily boss quest but not for the boss achievement. Both kinds count
// as ordinary kills too.
void EnemyBase::ReportKill() const {
    DataController& progress = *DataController::instance;
    if (isBoss) progress.DoAchievement(kAchieveBossKills, 1);
    if (IsAnyBoss()) progress.DoDailyQuest(kQuestBossKills, 1);
    progress.DoAchievement(kAchieveKills, 1);
    progress.DoDailyQuest(kQuestKills, 1);
    const int gun = PlayerController::instance->currentGun;
    if (gun == kW2) progress.DoAchievement(kAchieveKillsWithW2, 1);
    if (gun == kW4) progress.DoAchievement(kAchieveKillsWithW4, 1);
}

void EnemyBase::ItemDropFormDead() {
    const bool normalMode = DataUtils::modeSelected == NORMAL;
    if (typeItemDrop == TypeItemDrop::coin) {
        DropCoins();
    } else if (typeItemDrop == TypeItemDrop::health && normalMode) {
        ItemBase& kit = PlaceItem(TypedPools().itemHealthPooler, Origin());
        kit.AddNumberTemp(percentHealthForPlayer);
        kit.SetActive(true);
    } else if (typeItemDrop == TypeItemDrop::gun && normalMode) {
        ItemBase& gun = PlaceItem(TypedPools().gunItemPooler, Origin());
        gun.index = static_cast<int>(percentHealthForPlayer);
        gun.SetActive(true);
    }

    // The desert's foot soldiers just fall.
    if (!isMachine && Type() >= EnemyType::em1 && Type() <= EnemyType::em5) return;
    (isMachine ? Pools().enemyMachineExploPooler : Pools().enemyExploPooler)->Spawn(Origin());
    PlaySound(soundGame::soundexploenemy);
}

void EnemyBase::DropCoins() {
    GameController& battle = *GameController::instance;
    if (enemyAutoSpawn || !haveCoin || battle.totalDropCoin <= 0) return;
    // The total caps the roll: with 2 coins left and a roll of 4, 2 are dropped and the total
    // becomes 0.
    const int coins = std::min(Random::Int(3, 4), battle.totalDropCoin);
    battle.totalDropCoin -= coins;
    battle.SpawnCoin(coins, Origin());
}

void EnemyBase::DisableAllBullet() {
    // AutoRemoveMe has to take the bullet out of this list, or the loop would not end.
    while (!listMyBullet.empty()) {
        BulletEnemy& bullet = *listMyBullet.back();
        bullet.AutoRemoveMe();
        bullet.SetActive(false);
    }
}

}  // namespace zentrix
