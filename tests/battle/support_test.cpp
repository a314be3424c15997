/*
 * Plays real levels to check the hero's called-in helpers, the drone and the bombing plane, and
 * the companion who escorts him. Dummies with a lost-health count stand in for enemies, and the
 * driver presses keys and lets game time pass. The skill tests start on a later map because the
 * skill is locked at first, and a second call has to wait until its cooldown has run out.
 */
#include "battle/support/may_bay_controller.h"
#include "battle/support/npc_controller.h"
#include "battle/support/uav_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "support/battle_test.h"

namespace zentrix {
namespace {

using Support = BattleTest;

// By this map the hero has the level that unlocks the skill.
constexpr int kSkilledMap = 4;

TEST_F(Support, TheSkillIsLockedAtTheFirstLevel) {
    Start();
    driver.Press(Key::C);
    EXPECT_FALSE(Battle().uav->IsActiveSelf());
}

TEST_F(Support, TheDroneFiresEndsWithoutTargetsAndLivesAWholeNewLife) {
    Start({}, {.map = kSkilledMap});
    const UAVController& drone = *Battle().uav;
    std::vector<std::int64_t> lives;
    for (int life = 0; life < 2; ++life) {
        Dummy& enemy = AddDummy({6, kStandingY});
        // Without this wait the key press of the second life would fall into the cooldown left by
        // the first.
        ASSERT_TRUE(driver.WaitUntil([] { return Hero().timePreviousSkill <= 0; }, 60));
        const std::int64_t called = Time::Frame();
        driver.Press(Key::C);
        driver.Wait(2);
        EXPECT_GE(enemy.Lost(), 2 * drone.damageBullet);

        // Still listed, but nothing to shoot at.
        enemy.incam = false;
        // Long enough for bullets already in flight to return to the pool, so the count of zero
        // also shows that no new ones were fired.
        driver.Wait(1.5f);
        EXPECT_EQ(InUse(Pools().bulletUAVPooler), 0);
        enemy.SetActive(false);
        ASSERT_TRUE(driver.WaitUntil([&] { return !drone.IsActiveSelf(); }, 30));
        lives.push_back(Time::Frame() - called);
    }
    // Lives are counted in frames, so they can be compared exactly.
    EXPECT_EQ(lives[0], lives[1]);
}

TEST_F(Support, ThePlaneBombsTheWholeViewAndSparesTheHero) {
    Start({}, {.map = kSkilledMap, .hero = 1});
    const Dummy& behind = AddDummy({-4, kStandingY});
    const Dummy& ahead = AddDummy({10, kStandingY});
    driver.Press(Key::C);
    driver.Wait(5);
    EXPECT_GE(behind.Lost(), Battle().maybay->damageboom);
    EXPECT_GE(ahead.Lost(), Battle().maybay->damageboom);
    EXPECT_EQ(Hero().health, Hero().maxHealth);
    EXPECT_FALSE(Battle().maybay->IsActiveSelf());
}

TEST_F(Support, TheCompanionFollowsAcrossAPitAndFires) {
    Start({.ground = {{-20, 8}, {10.5f, 200}}, .escort = true});
    const NPCController& companion = *Battle().npcController;
    EXPECT_FLOAT_EQ(companion.maxHealth, Hero().maxHealth * 1.2f);
    // The pit runs from 8 to 10.5, so the jump starts 0.2 before its edge.
    RunTo(7.8f);
    driver.SetKey(Key::Right, true);
    driver.Press(Key::Space);
    RunTo(20);
    driver.Wait(2);
    EXPECT_LT(Distance(companion.Position(), Hero().Position()), 2);

    Dummy& enemy = AddDummy({26, 3});
    driver.Wait(3);
    EXPECT_GT(enemy.Lost(), 0);

    // With no target layer on the hero and the enemy out of view, the companion's aim must still
    // come to rest on the enemy.
    Hero().layerTarget = {};
    enemy.incam = false;
    driver.Wait(3);
    EXPECT_LT(Distance(companion.targetPos->Position(), enemy.Position()), 0.1);
}

TEST_F(Support, AReviveBringsBackACompanionWhoFellWhileTheHeroLayDead) {
    Start({.ground = {{-20, 8}, {12, 200}}, .escort = true});
    NPCController& companion = *Battle().npcController;
    driver.Wait(1);
    // Puts the companion over the pit between 8 and 12 just before the hero dies, so that he falls
    // while nobody is playing.
    companion.SetPosition({10, 1});
    Hero().TOTALLIFE = 1;
    Hero().TakeDamage(Hero().health);
    driver.Wait(3);
    driver.Tap("ReviveByVideo");
    driver.Wait(2);
    EXPECT_LT(Distance(companion.Position(), Hero().Position()), 2);
}

TEST_F(Support, TheCompanionsDeathLosesTheLevelWithNoRevive) {
    Start({.escort = true});
    // A purse full of gems rules out poverty as the reason why no revive is offered.
    DataUtils::AddCoinAndGame(0, 1000);
    // Read before the level's 12 coins are earned, because the defeat must still pay them out.
    const int coins = DataUtils::playerInfo.coins;
    DataParam::AddCoin(12);
    Battle().npcController->TakeDamage(10000);
    driver.Wait(3);
    EXPECT_TRUE(Screen().defeatPanel->IsActiveInScene());
    EXPECT_FALSE(driver.CanTap("ReviveByGem"));
    EXPECT_EQ(DataUtils::playerInfo.coins, coins + 12);
}

}  // namespace
}  // namespace zentrix
