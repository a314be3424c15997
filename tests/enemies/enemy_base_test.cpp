/*
 * Checks rules shared by enemies: what hurts them, what their deaths pay, how the mode changes
 * them, when they wake and how a boss loses health in layers. Contacts are staged with Touch,
 * which puts a bare trigger on a chosen layer and tag for one frame, while the amounts of damage
 * come from fields of the hero and the battle that are set beforehand. Results are read from the
 * enemy, from the number of pooled objects in use and from the saved achievements. Mode and stage
 * are global values, which the tests write directly before stepping the game.
 */
#include "battle/pickups/items.h"
#include "battle/support/may_bay_controller.h"
#include "battle/support/uav_controller.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "support/enemy_test.h"

namespace zentrix {
namespace {

class Enemies : public EnemyTest {
protected:
    static constexpr Vec2 kSpot{6, kStandingY};

    // Touches what stands on the spot for one frame. Returns whether the touching thing was left switched on.
    bool Touch(Layer layer, Tag tag = Tag::None) {
        SceneObject& source = World::Create("Source");
        source.layer = layer;
        source.tag = tag;
        source.SetPosition(kSpot);
        auto& collider = source.Add<Collider>();
        collider.SetCircle(0.1f);
        collider.isTrigger = true;
        driver.Step();
        const bool survived = source.IsActiveSelf();
        source.Destroy();
        return survived;
    }

    static int Progress(int achievement) {
        return DataController::instance->saveAllAchievement[achievement].currentNumber;
    }
};

TEST_F(Enemies, EachSourceDealsItsOwnDamageAndOnlySomePierce) {
    Start();
    const Dummy& enemy = AddDummy(kSpot);
    Hero().damageBullet = 10;
    Hero().damgeGrenade = 7;
    Hero().critDamage = 50;
    Battle().uav->damageBullet = 6;
    Battle().maybay->damageboom = 40;
    // With a base of 10 and critDamage 50, a critical shot deals 10 × 1.5 = 15. A crit rate of 99
    // leaves the other sources at their plain values, such as 7 for the blast. The bulletW5 row is
    // spent for no damage, because its harm comes after the contact, as the next test shows.
    const struct {
        Layer layer;
        Tag tag;
        float critRate, damage;
        bool survives;
    } cases[] = {
        {Layer::HeroShot, Tag::None, 0, 10, false},      {Layer::HeroShot, Tag::None, 99, 15, false},
        {Layer::HeroShot, Tag::shotgun, 0, 10, true},    {Layer::HeroShot, Tag::explobulletW5, 0, 10, true},
        {Layer::HeroShot, Tag::bulletuav, 99, 6, false}, {Layer::HeroShot, Tag::bulletnpc, 99, 2, false},
        {Layer::Blast, Tag::None, 99, 7, true},          {Layer::Blast, Tag::effectexploboomplane, 0, 40, true},
        {Layer::GrenadeArea, Tag::None, 0, 7, true},     {Layer::Melee, Tag::None, 99, 30, true},
        {Layer::HeroShot, Tag::bulletW5, 0, 0, false},
    };
    for (const auto& hit : cases) {
        // The trace carries the index of the row, so a failure can be found in the table.
        SCOPED_TRACE(&hit - cases);
        Hero().critRate = hit.critRate;
        // One dummy takes all the rows, 137 points in total, so each hit is measured from the loss
        // before it.
        const float before = enemy.Lost();
        EXPECT_EQ(Touch(hit.layer, hit.tag), hit.survives);
        EXPECT_EQ(enemy.Lost() - before, hit.damage);
    }
}

TEST_F(Enemies, AShieldYieldsOnlyToARocketAndNothingHitsOutOfView) {
    Start();
    Dummy& enemy = AddDummy(kSpot);
    enemy.incam = false;
    // Out of view the enemy does not even use up the shot, which stays switched on.
    EXPECT_TRUE(Touch(Layer::HeroShot));
    enemy.incam = enemy.isShield = true;
    for (const Layer layer : {Layer::HeroShot, Layer::Blast, Layer::Melee}) Touch(layer);
    // Covers both stages: the shot out of view and the three sources against the shield.
    EXPECT_EQ(enemy.Lost(), 0);
    Touch(Layer::HeroShot, Tag::bulletW5);
    // The rocket's contact deals nothing itself, so its damage needs this moment to arrive.
    driver.Wait(0.3f);
    EXPECT_GE(enemy.Lost(), Hero().damageBullet - 0.01f);
}

TEST_F(Enemies, ADeathPaysOnceWithinTheBudgetAndAKillZonePaysNothing) {
    Start();
    // A budget of two coins for the whole battle. The first enemy must leave it untouched, and the
    // second then spends it all.
    Battle().totalDropCoin = 2;
    EnemyBase& lost = AddEnemy("enemy3", {kSpot.x, 0});
    driver.Step(2);
    Touch(Layer::KillZone);
    EXPECT_FALSE(lost.IsActiveSelf());

    EnemyBase& killed = AddEnemy("enemy3", {kSpot.x, 0});
    driver.Step(2);
    killed.haveCoin = true;
    killed.TakeDamage(1000);
    // The second blow hits an enemy that is already dead. Without a guard against that, the combo
    // and the kill count below would reach 2.
    killed.TakeDamage(1000);
    EXPECT_EQ(InUse(TypedPools().itemCoinPooler), 2);
    EXPECT_EQ(Battle().totalDropCoin, 0);
    EXPECT_EQ(Battle().countCombo, 1);
    EXPECT_EQ(Progress(kAchieveKills), 1);
}

TEST_F(Enemies, ThreeKillsWithOneBlastCountAsAFeat) {
    Start();
    // Four enemies share one spot, so one blast kills them all: four grenade kills are counted,
    // but the triple feat only once.
    for (int i = 0; i < 4; ++i) AddDummy(kSpot, 1);
    Touch(Layer::Blast);
    EXPECT_EQ(Progress(kAchieveGrenadeKills), 4);
    EXPECT_EQ(Progress(kAchieveTripleGrenadeKill), 1);
}

TEST_F(Enemies, TheModeRaisesTheLevelAndWithholdsDrops) {
    Start();
    const auto& rows = DataController::instance->allDataEnemy[static_cast<int>(EnemyType::enemy3)].enemyData;
    const struct {
        int mode, authored, level;
    } cases[] = {{HARD, 2, 5}, {HARD, 8, 10}, {SUPERHARD, 1, 10}, {NORMAL, 2, 2}};
    for (const auto& [mode, authored, level] : cases) {
        DataUtils::modeSelected = mode;
        EnemyBase& enemy = AddEnemy("enemy3", {kSpot.x, 0});
        // Level and drop are written after the enemy is added but before the first step, in time
        // for its health and item to be set up from them.
        enemy.levelBase = authored;
        enemy.typeItemDrop = EnemyBase::TypeItemDrop::health;
        driver.Step(2);
        // Levels count from 1 and rows from 0, so level 5 reads row 4.
        EXPECT_FLOAT_EQ(enemy.health, rows[level - 1].hp);
        EXPECT_EQ(enemy.haveItem->IsActiveSelf(), mode == NORMAL);
        enemy.TakeDamage(1000);
        EXPECT_EQ(InUse(TypedPools().itemHealthPooler), mode == NORMAL ? 1 : 0);
    }
}

TEST_F(Enemies, TheyWakeByDistanceInTheirOwnChapterAndAreCulledBehindTheView) {
    Start();
    driver.Wait(1);
    const float camera = View().Position().x;
    // The two stand just on either side of the waking distance of 10.
    const EnemyBase& near = AddEnemy("enemy3", {camera + 9.95f, 0});
    const EnemyBase& far = AddEnemy("enemy3", {camera + 10.05f, 0});
    // In another stage even the near enemy has to stay asleep.
    DataParam::indexStage = 1;
    driver.Step(2);
    EXPECT_FALSE(near.isActive);
    DataParam::indexStage = 0;
    driver.Step(2);
    EXPECT_TRUE(near.isActive);
    EXPECT_FALSE(far.isActive);

    RunTo(30);
    EXPECT_FALSE(near.IsActiveSelf());
    // An enemy left behind must also leave this list, not just be switched off.
    EXPECT_TRUE(Battle().enemyLockCam.empty());
}

TEST_F(Enemies, ABossLosesItsHealthLayerByLayer) {
    Start();
    auto& boss = Place<Dummy>("test/dummy", kSpot, {{"components", {{"Dummy", {{"isBoss", true}}}}}});
    boss.lineBlood = nullptr;
    driver.Step(2);
    EXPECT_TRUE(Battle().isDestroyBoss);
    EXPECT_FALSE(boss.takeDamageBox->IsOn());
    const float layer = boss.health / 10;
    // If each hit counts in full, 8.5, 8.1, 7.9 and 4.9 layers of health remain. Rounded up, the
    // first three give 9, 9 and 8, but the last expects 7 and not 5: a hit takes at most one layer
    // off the counter, however hard it is.
    for (const auto& [layersOfDamage, left] : {std::pair{1.5f, 9}, {0.4f, 9}, {0.2f, 8}, {3.0f, 7}}) {
        boss.TakeDamage(layersOfDamage * layer);
        EXPECT_EQ(boss.bossHealth.LayersLeft(), left);
    }
}

}  // namespace
}  // namespace zentrix
