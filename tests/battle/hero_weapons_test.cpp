/*
 * Checks what the hero's weapons, pickups and explosives do, mostly by comparing the health a
 * dummy has lost with the damage the hero's own fields promise. Aiming is automatic, so the tests
 * place dummies and wait a moment for the hero to find them before firing. Objects from pools are
 * counted while in use, which shows whether a grenade or a lightning chain is under way.
 */
#include "battle/map/barrier.h"
#include "battle/pickups/items.h"
#include "battle/weapons/chain_lightning.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "support/battle_test.h"

namespace zentrix {
namespace {

struct GunCase {
    int gun;
    int hits;  // of one pull, on an enemy three units away
};

class EveryGun : public BattleTest, public testing::WithParamInterface<GunCase> {};

TEST_P(EveryGun, OnePullCostsOneRoundAndHitsAnEnemyBehindTheHero) {
    Start({}, {.gun = GetParam().gun});
    const Dummy& enemy = AddDummy({-3, kStandingY});
    // A critical hit would spoil the division below, which has to give the number of hits.
    Hero().critRate = 0;
    driver.Wait(0.5f);
    EXPECT_TRUE(Hero().FlipX());

    // Held so briefly that it is a single pull; the wait after it lets all its shots arrive.
    driver.Press(Key::S, 0.05f);
    driver.Wait(1.5f);
    EXPECT_EQ(Hero().numberBullet, Hero().maxNumberBullet - 1);
    EXPECT_NEAR(enemy.Lost() / Hero().damageBullet, GetParam().hits, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Guns, EveryGun,
                         testing::Values(GunCase{kW1, 1}, GunCase{kW2, 3}, GunCase{kW3, 5}, GunCase{kW4, 1},
                                         GunCase{kW5, 3}, GunCase{kW6, 1}, GunCase{kW7, 1}));

class HeroWeapons : public BattleTest {
protected:
    static void Drop(ObjectPoolerHaveScript* pool, int index, float share = 0) {
        ItemBase& item = pool->GetItemPooledObject();
        // The item is filled in before it is switched on, and starts two units above the hero so
        // that it comes down on him.
        item.index = index;
        item.numberTemp = share;
        item.SetPosition(Hero().Position() + Vec2{0, 2});
        item.SetActive(true);
    }
};

TEST_F(HeroWeapons, APickedUpGunLastsOneMagazineAndTheEquippedOneReloads) {
    Start();
    Drop(TypedPools().gunItemPooler, kW3);
    ASSERT_TRUE(driver.WaitUntil([] { return Hero().currentGun == kW3; }, 2));
    // Firing empties the picked-up gun, and the hero goes back to W1 by himself with a full
    // magazine and no reload.
    ASSERT_TRUE(HoldUntil(Key::S, [] { return Hero().currentGun == kW1; }));
    EXPECT_FALSE(Hero().reload);
    EXPECT_EQ(Hero().numberBullet, Hero().maxNumberBullet);

    ASSERT_TRUE(HoldUntil(Key::S, [] { return Hero().reload; }));
    // Stops 0.2 s short of the reload time with fire held, and still has no round; the next 0.3 s
    // go 0.1 s past it.
    driver.Press(Key::S, DataUtils::itemWeapon.ReloadSpeedValue - 0.2f);
    EXPECT_EQ(Hero().numberBullet, 0);
    driver.Wait(0.3f);
    EXPECT_EQ(Hero().numberBullet, Hero().maxNumberBullet);
}

TEST_F(HeroWeapons, AnEnemyWithinReachIsStruckInsteadOfShot) {
    Start();
    const Dummy& enemy = AddDummy({1, kStandingY});
    driver.Wait(0.3f);
    driver.Press(Key::S, 0.2f);
    // A blow does the damage of three bullets and costs no round.
    EXPECT_NEAR(enemy.Lost(), 3 * Hero().damageBullet, 0.01);
    EXPECT_EQ(Hero().numberBullet, Hero().maxNumberBullet);
}

TEST_F(HeroWeapons, TheAimStaysWhereItWasWhenItsRayFindsNothing) {
    Start();
    Dummy& enemy = AddDummy({5, 3});
    driver.Wait(0.5f);
    // With no layers to hit, the aiming ray finds nothing, and with no health the enemy is no
    // longer a target.
    Hero().layerTarget = {};
    enemy.currentHealth = 0;
    driver.Wait(0.5f);
    EXPECT_FALSE(Hero().haveTarget);
    EXPECT_EQ(Hero().target, enemy.Position());
}

TEST_F(HeroWeapons, AGrenadeBurstsOnceOnTheGroundAndOneThrownDownAPitComesBack) {
    Start({.ground = {{-2, 200}}});
    const Dummy& enemy = AddDummy({7.5f, kStandingY});
    driver.Press(Key::D);
    driver.Press(Key::D);
    // The second press comes too soon after the first and throws nothing.
    EXPECT_EQ(InUse(Pools().grenadePooler), 1);
    driver.Wait(Hero().timePreviousGrenade);
    EXPECT_NEAR(enemy.Lost(), Hero().damgeGrenade, 0.01);

    // Draws the aim to the left, where the ground ends at x = -2.
    AddDummy({-2, 5});
    driver.Step(2);
    driver.Press(Key::D);
    EXPECT_EQ(InUse(Pools().grenadePooler), 1);
    driver.Wait(4);
    EXPECT_EQ(InUse(Pools().grenadePooler), 0);
}

TEST_F(HeroWeapons, AGrenadesCoreHurtsBothSidesAndTakesNoKillFromItsWave) {
    Start();
    const float damage = Hero().damgeGrenade;
    const Dummy& strong = AddDummy({0.5f, kStandingY});
    // Has just the health that one hit takes, so the second hit finds it dead and must not count
    // another kill.
    AddDummy({0.5f, kStandingY}, damage);
    Pools().effectGrenadePooler->Spawn({0.3f, kStandingY});
    driver.Wait(1);
    // One hit from the core and one from the wave.
    EXPECT_NEAR(strong.Lost(), 2 * damage, 0.01);
    EXPECT_NEAR(Hero().maxHealth - Hero().health, damage / 3, 0.01);
    EXPECT_EQ(Hero().countKillByGrenade, 1);
}

TEST_F(HeroWeapons, ABarrelBlocksTheWayUntilItsBlastHurtsBothSides) {
    Start();
    const auto& barrel = Place<Barrier>("barriers/barrel", {2, 0.5f});
    const auto& steel = Place<Barrier>("barriers/steel_crate", {3, 0.5f});
    const Dummy& enemy = AddDummy({4.5f, kStandingY});
    driver.Press(Key::Right, 1);
    // The barrel's middle is at x = 2, so the hero is stopped before 1.5.
    EXPECT_LT(Hero().Position().x, 1.5);

    ASSERT_TRUE(HoldUntil(Key::S, [&] { return !barrel.IsActiveSelf(); }));
    driver.Wait(0.5f);
    EXPECT_NEAR(enemy.Lost(), Hero().damgeGrenade, 0.01);
    EXPECT_NEAR(Hero().maxHealth - Hero().health, Hero().damgeGrenade / 3, 0.01);
    EXPECT_TRUE(steel.IsActiveSelf());
}

TEST_F(HeroWeapons, CoinsFindTheHeroFromAnywhereAndAKitHealsItsShare) {
    Start({.ground = {{-20, 4}, {9, 200}}});
    Battle().SpawnCoin(3, {-4, 1});
    // This one lies in the pit between 4 and 9, where the hero cannot walk to it.
    Battle().SpawnCoin(4, {6.5f, -1});
    Hero().TakeDamage(50);
    Drop(TypedPools().itemHealthPooler, 0, 20);
    driver.Wait(6);
    EXPECT_EQ(DataParam::totalCoin, 7);
    // Full health less 50, plus 20 percent of the full amount.
    EXPECT_NEAR(Hero().health, Hero().maxHealth * 1.2 - 50, 0.01);
    EXPECT_TRUE(Battle().itemDrops.empty());
}

class Lightning : public BattleTest {
protected:
    // Shoots the nearest of five enemies, and stops as the chain has linked three of the others.
    void Strike() {
        Start({}, {.gun = kW4});
        Hero().critRate = 0;
        AddDummy({4, kStandingY});
        // They hang in a row at x = 5.5, 5.8, 6.1 and 6.4, all farther off than the one at 4 that
        // is shot.
        for (int i = 0; i < 4; ++i) others.push_back(&AddDummy({5.5f + 0.3f * static_cast<float>(i), 2.5f}));
        driver.Wait(0.5f);
        driver.Press(Key::S);
        ASSERT_TRUE(driver.WaitUntil([] { return InUse(TypedPools().chainlightningPooler) > 0; }, 1));
        driver.Step(2);
    }

    std::vector<Dummy*> others;
};

TEST_F(Lightning, HurtsThreeLinkedEnemiesButNoneThatHasBegunAnotherLife) {
    Strike();
    others[1]->SetActive(false);
    // The same object starts anew while the chain still has it linked.
    others[1]->Init();
    others[1]->SetActive(true);
    driver.Wait(1);
    const float third = Hero().damageBullet / 3;
    // The second enemy is spared as it has begun another life, the fourth because the chain links
    // only three.
    const std::array expected{third, 0.0f, third, 0.0f};
    for (std::size_t i = 0; i < others.size(); ++i) EXPECT_NEAR(others[i]->Lost(), expected[i], 0.01) << i;
}

TEST_F(Lightning, HurtsNobodyOnceTheBattleHasEnded) {
    Strike();
    // Comes between the linking and the damage; otherwise the first of the others would lose a
    // third of a bullet's damage.
    Battle().NPCDIE();
    driver.Wait(1);
    EXPECT_EQ(others[0]->Lost(), 0);
}

}  // namespace
}  // namespace zentrix
