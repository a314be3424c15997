/*
 * Puts the enemies of the first chapter in front of the hero and checks how they wake, attack,
 * fall, die and return from their pools. A parameterised test holds what they have in common, and
 * the others follow one enemy's own habits. They read progress from the enemy's public state:
 * combo counts the attacks done, randomCombo is the length drawn for the burst, and enemyState
 * shows a fall. Waits have a limit, so an enemy that gets stuck fails its test instead of hanging
 * it.
 */
#include <gmock/gmock.h>

#include "engine/graphics/path.h"
#include "support/enemy_test.h"

namespace zentrix {
namespace {

using testing::MatchesRegex;
using Chapter0 = EnemyTest;
using State = EnemyBase::EnemyState;

// The name also becomes the name of the test case, so it has to be unique and made of letters,
// digits and underscores.
struct Placement {
    const char* name;
    Vec2 position;
};

class EachChapter0Enemy : public EnemyTest, public testing::WithParamInterface<Placement> {};

TEST_P(EachChapter0Enemy, WakesHurtsAHeroWhoStandsStillAndDies) {
    Start();
    auto& path = Battle().currentMap->Object().AddChild("Path").Add<Path>();
    // The first point is where enemy0 is placed, so it starts on its path.
    path.SetPoints({{12, 3}, {5, 2}, {0, 1}, {-9, 1}});
    Battle().currentMap->enemyPaths.push_back(&path);
    ExpectToHurtAndDie([this]() -> EnemyBase& { return AddEnemy(GetParam().name, GetParam().position); });
}

INSTANTIATE_TEST_SUITE_P(, EachChapter0Enemy,
                         testing::Values(Placement{"enemy0", {12, 3}}, Placement{"enemy1", {12, 0}},
                                         Placement{"enemy2", {12, 0}}, Placement{"enemy3", {9, 0}},
                                         Placement{"enemy4", {8, 0}}, Placement{"enemy5", {12, 0}},
                                         Placement{"enemy6", {12, 0}}, Placement{"enemy_v1", {7, 0}},
                                         Placement{"enemy_v2", {12, 5}}, Placement{"enemy_v3", {12.3f, 5}}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Chapter0, TheBruteChopsTwoOrThreeTimesThenSlamsOnEitherSide) {
    Start();
    for (const float x : {3.0f, -3.0f}) {
        Hero().health = Hero().maxHealth;
        // No hit may miss, because the damage is added up exactly below.
        Hero().missRate = 0;
        EnemyBase& brute = AddEnemy("enemy1", {x, 0});
        driver.Step();
        // Kept now, as the next combo may draw another length. With 2, the brute must end "attack1
        // attack1 attack2 " and take off 2 * damage1 + damage2.
        const int chops = brute.randomCombo;
        EXPECT_THAT(AnimationsEnded(brute, chops + 1), MatchesRegex("(attack1 ){2,3}attack2 "));
        EXPECT_FLOAT_EQ(Hero().maxHealth - Hero().health, chops * brute.damage1 + brute.damage2);
        // Out of the way before the other side is tried, or two brutes would hit the hero.
        brute.SetActive(false);
    }
}

TEST_F(Chapter0, AChaserStopsAtAWall) {
    Start({.ground = {{-20, 200}, {3, 4, 1.5f}}});
    const EnemyBase& raider = AddEnemy("enemy5", {9, 0});
    driver.Wait(4);
    EXPECT_EQ(raider.enemyState, State::idle);
    EXPECT_NEAR(raider.Origin().x, 5, 0.2f);
}

TEST_F(Chapter0, TheGrenadierTakesTurnsWithGrenadesAndShots) {
    Start();
    EXPECT_THAT(AnimationsEnded(AddEnemy("enemy4", {9, 0}), 6),
                MatchesRegex("(attack1 ){1,2}attack2 attack2 attack1 .*"));
}

TEST_F(Chapter0, AGunnerHoldsUntilTheCameraIsNearAndThenPatrolsLeftFirst) {
    Start();
    EnemyBase& gunner = AddEnemy("enemy3", {11, 0});
    gunner.canmove = true;
    driver.Wait(3);
    EXPECT_TRUE(gunner.isActive);
    // Awake, but without a single attack after three seconds, as the hero is still too far off.
    EXPECT_EQ(gunner.combo, 0);
    RunTo(2);
    ASSERT_TRUE(driver.WaitUntil([&] { return gunner.Origin().x < 10; }, 10));
    EXPECT_TRUE(driver.WaitUntil([&] { return gunner.Origin().x > 10.5f; }, 15));
}

TEST_F(Chapter0, ABurstThatAFallInterruptsStillEnds) {
    Start();
    for (const char* name : {"enemy3", "enemy4"}) {
        SCOPED_TRACE(name);
        EnemyBase& gunner = AddEnemy(name, {8, 0});
        gunner.canmove = true;
        driver.Step();
        // The last attack of the burst has counted, but never gets to its end.
        ASSERT_TRUE(driver.WaitUntil([&] { return gunner.combo == gunner.randomCombo; }, 10));
        // Lifting the gunner off the ground is what makes it fall in the middle of its last
        // attack.
        gunner.SetPosition(gunner.Origin() + Vec2{0, 2});
        ASSERT_TRUE(driver.WaitUntil([&] { return gunner.enemyState == State::falldown; }, 1));
        // Back at 0 means that the burst was closed. A counter stuck at randomCombo would time out
        // here.
        EXPECT_TRUE(driver.WaitUntil([&] { return gunner.combo == 0; }, 10));
        gunner.SetActive(false);
    }
}

TEST_F(Chapter0, TheWalkersPilotKeepsTheLevelOpenAndIsSafeUntilItLands) {
    Start({.checkpoints = {{1, 14}}});
    EnemyBase& walker = AddEnemy("enemy6", {9, 0});
    RunTo(2);
    driver.Wait(1);
    walker.TakeDamage(1000);
    ASSERT_TRUE(driver.WaitUntil([&] { return !walker.IsActiveSelf(); }, 3));
    driver.Wait(0.5f);
    // The pilot has taken the walker's place in this list, which is why the battle is not won yet.
    ASSERT_EQ(Battle().enemyLockCam.size(), 1u);
    const EnemyBase& pilot = *Battle().enemyLockCam[0];
    EXPECT_FALSE(pilot.takeDamageBox->IsOn());
    EXPECT_TRUE(Battle().autoTarget.empty());
    EXPECT_FALSE(Battle().win);
    EXPECT_TRUE(HoldUntil(Key::S, [] { return Battle().win; }));
    EXPECT_TRUE(pilot.IsDead());
}

TEST_F(Chapter0, APooledEnemyBeginsEachLifeClean) {
    Start();
    const auto spawn = [](ObjectPoolerHaveScript* pool, bool pilot) -> EnemyBase& {
        EnemyBase& enemy = pool->GetEnemyPooledObject();
        enemy.SetPosition({2, kStandingY});
        // Only ever sets the flag, and does so before Init(). A jumpOut left over from an earlier
        // life therefore survives into the next spawn and fails the checks below.
        enemy.jumpOut |= pilot;
        enemy.Init();
        enemy.SetActive(true);
        return enemy;
    };

    EnemyBase& raider = spawn(TypedPools().enemy5Pooler, true);
    driver.Wait(0.3f);
    raider.SetActive(false);
    // The pool must hand back the same object, or the checks that follow would look at a fresh one
    // and prove nothing.
    ASSERT_EQ(&spawn(TypedPools().enemy5Pooler, false), &raider);
    EXPECT_TRUE(raider.takeDamageBox->IsOn());
    EXPECT_TRUE(raider.moveFollowPath);
    EXPECT_EQ(AnimationsEnded(raider, 1), "attack1 ");
    raider.SetActive(false);

    EnemyBase& brute = spawn(TypedPools().enemy1Pooler, false);
    // Caught in the middle of a blow, with the hit box on, so that death has something to switch
    // off.
    ASSERT_TRUE(driver.WaitUntil([&] { return brute.combo == 1 && brute.boxAttack1->IsOn(); }, 5));
    brute.TakeDamage(1000);
    EXPECT_FALSE(brute.boxAttack1->IsOn());
    ASSERT_TRUE(driver.WaitUntil([&] { return !brute.IsActiveSelf(); }, 3));
    ASSERT_EQ(&spawn(TypedPools().enemy1Pooler, false), &brute);
    EXPECT_EQ(brute.combo, 0);
    EXPECT_EQ(brute.currentHealth, brute.health);
    // Two chops are the fewest a combo has. A count left over from the last life could bring the
    // slam in second place.
    EXPECT_EQ(AnimationsEnded(brute, 2), "attack1 attack1 ");
}

TEST_F(Chapter0, AChaserThatLeavesTheViewWhileFallingLandsAndComesBack) {
    Start({.checkpoints = {{2, 40}}});
    AddDummy({4, 5});
    RunTo(20);
    // Starts just inside the left edge and in the air. It is then moved past the edge while still
    // falling, so it has to land out of view before it can walk back.
    EnemyBase& chaser = AddEnemy("enemy1", {View().viewPos.min.x + 2, 4});
    ASSERT_TRUE(driver.WaitUntil([&] { return chaser.enemyState == State::falldown; }, 1));
    chaser.SetPosition({View().viewPos.min.x - 4, 4});
    ASSERT_TRUE(driver.WaitUntil([&] { return !chaser.incam; }, 1));
    EXPECT_TRUE(driver.WaitUntil([&] { return chaser.incam; }, 5));
}

}  // namespace
}  // namespace zentrix
