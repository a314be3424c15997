/*
 * Fights the two bosses of the first chapter and checks their attacks, the ways to avoid them and
 * the payout on death. Meet brings a test to the same point each time: the level runs, the warning
 * is over and the boss can be targeted. From there the tests measure damage through the hero's
 * next hit and read the attack pattern from the boss. One test crosses the boss's death with the
 * hero's, where the win has to wait for the revival.
 */
#include "enemies/base/bullet_enemy.h"
#include "enemies/bosses/boss1_controller.h"
#include "enemies/bosses/mini_boss1.h"
#include "support/boss_test.h"

namespace zentrix {
namespace {

class ForestBossTest : public BossTest {
protected:
    // The view is locked round the hero, with the boss awake beyond its right edge.
    template <class T>
    T& Meet(std::string_view name, float y, int map) {
        // The map number picks the kind of fight: 3 makes the checkpoint a mini boss's, 7 a
        // boss's.
        Start({.checkpoints = {{1, 12}}, .miniBoss = map == 3, .boss = map == 7}, {.map = map});
        auto& boss = Place<T>(name, {14.5f, y});
        RunTo(1.5f);
        // EXPECT is used throughout because a fatal ASSERT cannot stand in a function that returns
        // a value.
        EXPECT_TRUE(Screen().CheckWarning());
        EXPECT_FALSE(boss.takeDamageBox->IsEnabled()) << "it cannot be hurt while the banner shows";
        EXPECT_TRUE(driver.WaitUntil([] { return !Screen().CheckWarning(); }, 10));
        // Exactly once: a second entry for the same boss would fail as well as a missing one.
        EXPECT_EQ(std::ranges::count(Battle().autoTarget, &boss), 1);
        EXPECT_TRUE(Battle().first);
        return boss;
    }

    void ShootDown(const EnemyBase& boss) {
        // The key is set rather than tapped, so that it stays down for the whole wait.
        driver.SetKey(Key::S, true);
        ASSERT_TRUE(Endure([&] { return boss.IsDead(); }));
        driver.SetKey(Key::S, false);
    }
};

TEST_F(ForestBossTest, GunshipFliesFiresAndFalls) {
    auto& gunship = Meet<MiniBoss1>("enemies/miniboss1", 5, 3);
    EXPECT_TRUE(driver.Sees("X5"));
    EXPECT_GT(NextHit(), 0);
    const Vec2 post = gunship.Origin();
    EXPECT_TRUE(driver.WaitUntil([&] { return gunship.Origin() != post; }, 20));

    ShootDown(gunship);
    // Rockets still in flight must go with the gunship, before its payout is awaited.
    EXPECT_EQ(InUse(TypedPools().rocketMiniBoss1Pooler), 0);
    ExpectPayOffAndWin(gunship, kMiniBossCoins);
}

TEST_F(ForestBossTest, EveryAttackOfTheWarlordReachesAHeroWhoStandsStill) {
    using Pattern = Boss1Controller::Pattern;
    auto& boss = Meet<Boss1Controller>("enemies/boss1", 2.1f, 7);
    EXPECT_TRUE(driver.Sees("X10"));
    const float post = boss.Origin().x;

    // Exactly half its health bursts the cannon, but the volley under way ends as it began.
    const float shot = NextHit();
    // A zero here would let the equality checks below pass without a single hit.
    ASSERT_GT(shot, 0);
    boss.TakeDamage(boss.health / 2);
    // Three more equal hits complete a volley of four, although the boss already stands at half
    // health.
    for (int more = 0; more < 3; ++more) {
        EXPECT_EQ(NextHit(), shot);
        EXPECT_EQ(boss.typeAttack, Pattern::shots);
    }

    EXPECT_GT(NextHit(), shot);
    EXPECT_EQ(boss.typeAttack, Pattern::slashes);
    // For the slashes it comes to a spot 2 units to the right of the hero, and afterwards returns
    // to exactly its post.
    EXPECT_NEAR(boss.Origin().x, Hero().Position().x + 2, 0.05f);
    ASSERT_TRUE(driver.WaitUntil([&] { return boss.Origin().x == post; }, 10));

    EXPECT_EQ(boss.typeAttack, Pattern::fireBlobs);
    EXPECT_EQ(NextHit(), shot);
    // at() throws on an empty list, so a missing blob shows up as a failure and not as undefined
    // behaviour.
    EXPECT_EQ(boss.listMyBullet.at(0)->Object().layer, Layer::BossBlob);

    ShootDown(boss);
    ExpectPayOffAndWin(boss, kBossCoins);
}

TEST_F(ForestBossTest, CrouchingDucksTheWarlordsVolley) {
    auto& boss = Meet<Boss1Controller>("enemies/boss1", 2.1f, 7);
    // Crouches through the whole volley, until the next pattern begins, so full health means that
    // every shot passed overhead.
    ASSERT_TRUE(HoldUntil(Key::Down, [&] { return boss.typeAttack == Boss1Controller::Pattern::slashes; }));
    EXPECT_EQ(Hero().health, Hero().maxHealth);
}

TEST_F(ForestBossTest, AHeroWhoDiesDuringTheDeathChainWinsOnReviving) {
    auto& boss = Meet<Boss1Controller>("enemies/boss1", 2.1f, 7);
    boss.TakeDamage(boss.health);
    // The hero dies in the same frame as the boss, before the chain of its death has run.
    KillHero();
    driver.Wait(10);
    EXPECT_FALSE(boss.Object().IsActiveSelf()) << "the chain runs on";
    // The boss is gone, but the win is held back for as long as the hero is dead.
    EXPECT_FALSE(Screen().winPanel->IsActiveSelf());

    driver.Tap("ReviveByVideo");
    EXPECT_TRUE(driver.WaitUntil([] { return Screen().winPanel->IsActiveSelf(); }, 10));
    EXPECT_FALSE(Screen().defeatPanel->IsActiveSelf());
}

}  // namespace
}  // namespace zentrix
