/*
 * Tests the enemies of the third chapter: the order of their attacks, what a fall does to a burst,
 * how the vulture aims and burns, and where shells and rockets go. SetUp() starts the battle for
 * all tests, so they can place enemies at once. Drop() provides the fall that several of them
 * need. Most checks wait for a change in the enemy's public state, with a limit in seconds.
 */
#include <gmock/gmock.h>

#include "enemies/base/bullet_enemy.h"
#include "engine/physics/physics.h"
#include "support/enemy_test.h"

namespace zentrix {
namespace {

using testing::MatchesRegex;
using State = EnemyBase::EnemyState;

class Chapter2 : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        Start({}, {.chapter = 2});
    }

    // Lifts the enemy by two units and waits until it is falling. A failed ASSERT leaves only this
    // helper, so the calling test still runs on.
    void Drop(EnemyBase& enemy) {
        enemy.SetPosition(enemy.Origin() + Vec2{0, 2});
        ASSERT_TRUE(driver.WaitUntil([&] { return enemy.enemyState == State::falldown; }, 1));
    }
};

TEST_F(Chapter2, EachEnemyWakesHurtsAHeroWhoStandsStillAndDies) {
    const std::pair<const char*, Vec2> placements[] = {{"em1", {9, 0}}, {"em2", {12, 0}}, {"em3", {8, 0}},
                                                       {"em4", {9, 0}}, {"em5", {9, 0}},  {"em6", {9, 1.3f}}};
    for (const auto& placement : placements) {
        SCOPED_TRACE(placement.first);
        driver.Wait(3);
        Hero().health = Hero().maxHealth;
        ExpectToHurtAndDie([&]() -> EnemyBase& { return AddEnemy(placement.first, placement.second); });
    }
}

TEST_F(Chapter2, AttacksComeInTheirOrder) {
    const std::pair<const char*, const char*> orders[] = {
        {"em1", "(attack2 ){3,4}(attack1 ){3,4}attack2 .*"},
        {"em3", "(attack1 ){3,4}(attack2 )+"},
        {"em5", "attack1 attack3 attack1 attack3 attack1 run2 (attack2 )+"},
    };
    for (const auto& [name, order] : orders) {
        // Enough health to outlast nine animations, as the hero just stands there.
        Hero().health = Hero().maxHealth = 10000;
        EnemyBase& enemy = AddEnemy(name, {8, 0});
        // Nine is the longest that em1 needs to show its full cycle: 4 + 4 + 1. For em5, six
        // animations lead up to the end of run2, and the other three must all be attack2.
        EXPECT_THAT(AnimationsEnded(enemy, 9), MatchesRegex(order)) << name;
        enemy.SetActive(false);
    }
}

TEST_F(Chapter2, ABurstThatAFallInterruptsStillEnds) {
    for (const char* name : {"em1", "em4"}) {
        SCOPED_TRACE(name);
        EnemyBase& gunner = AddEnemy(name, {8, 0});
        gunner.canmove = true;
        driver.Step();
        ASSERT_TRUE(driver.WaitUntil([&] { return gunner.combo == gunner.randomCombo; }, 10));
        Drop(gunner);
        EXPECT_TRUE(driver.WaitUntil([&] { return gunner.combo == 0; }, 10));
        gunner.SetActive(false);
    }
}

TEST_F(Chapter2, AFallEndsTheCrocodilesGrenades) {
    EnemyBase& crocodile = AddEnemy("em3", {8, 0});
    driver.Wait(0.3f);
    Drop(crocodile);
    // The fall comes during the opening attack1. After standing up the crocodile goes straight to
    // attack2 and does not make up for the grenades it missed.
    EXPECT_EQ(AnimationsEnded(crocodile, 2), "standup attack2 ");
}

TEST_F(Chapter2, TheVultureKeepsItsAimThroughAVolley) {
    const EnemyBase& vulture = AddEnemy("em4", {9, 0});
    ASSERT_TRUE(driver.WaitUntil([&] { return vulture.combo == 1; }, 3));
    const float aim = vulture.targetPos->Position().x;
    // The hero walks away while the volley runs. The aim must stay where it was at the first shot
    // and may follow him only after the third.
    ASSERT_TRUE(HoldUntil(Key::Left, [&] { return vulture.combo == 3; }));
    EXPECT_LT(Hero().Position().x, aim - 0.5f);
    EXPECT_NEAR(vulture.targetPos->Position().x, aim, 0.01f);
    EXPECT_TRUE(driver.WaitUntil([&] { return vulture.targetPos->Position().x < aim - 0.5f; }, 1));
}

TEST_F(Chapter2, TheVultureRunsBurningForThreeSeconds) {
    EnemyBase& vulture = AddEnemy("em4", {7, 0});
    driver.Wait(0.5f);
    vulture.TakeDamage(1000);
    driver.Wait(3.2f);
    // It runs for three seconds at a fifth of its speed, so a speed of 5 would give 3 units. The
    // 0.2 seconds beyond that add nothing, and abs() allows for either direction.
    EXPECT_NEAR(std::abs(vulture.Origin().x - 7), 3 * vulture.speed / 5, 0.3f);
    EXPECT_TRUE(vulture.IsActiveSelf());
    EXPECT_TRUE(driver.WaitUntil([&] { return !vulture.IsActiveSelf(); }, 1.5f));
}

TEST_F(Chapter2, AHighScarabsLevelShellsCanBeDucked) {
    // Without this, a shell that missed by chance would look like one that was ducked.
    Hero().missRate = 0;
    AddEnemy("em6", {9, 1.55f});
    driver.SetKey(Key::Down, true);
    EXPECT_FALSE(driver.WaitUntil(HeroIsHurt, 8));
    driver.SetKey(Key::Down, false);
    // The counter-check: once the hero stands up, the same shells do hit him.
    EXPECT_TRUE(driver.WaitUntil(HeroIsHurt, 4));
}

TEST_F(Chapter2, TheCobrasRocketLeavesForwardAndDiesWithIt) {
    EnemyBase& cobra = AddEnemy("em5", {9, 0});
    ASSERT_TRUE(driver.WaitUntil([&] { return !cobra.listMyBullet.empty(); }, 3));
    const BulletEnemy& rocket = *cobra.listMyBullet[0];
    // The hero is to the left of the cobra, so forward means a negative x.
    EXPECT_NEAR(rocket.rid->Velocity().x, -cobra.bulletspeed1, 0.01f);
    cobra.TakeDamage(1000);
    EXPECT_FALSE(rocket.IsActiveSelf());
}

}  // namespace
}  // namespace zentrix
