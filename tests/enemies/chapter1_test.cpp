/*
 * Tests the enemies of the second chapter, one habit at a time: the drone's dive and retreat, the
 * flame's pulses, the order of grenades and shots, the shield and the last rocket. StartLab() has
 * to come first, as it creates the battle and the hero. The tests then place an enemy and wait for
 * its public state to change, and where the shot itself matters they fetch it with NextShot() or
 * from listMyBullet. Where the state is particular to one controller, the enemy is cast to that
 * class.
 */
#include <gmock/gmock.h>

#include "enemies/base/bullet_enemy.h"
#include "enemies/chapter1/enemy_en0_controller.h"
#include "enemies/chapter1/enemy_n2_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "support/enemy_test.h"

namespace zentrix {
namespace {

using testing::MatchesRegex;
using State = EnemyBase::EnemyState;
using Step = EnemyEN0Controller::Step;

class Chapter1 : public EnemyTest {
protected:
    void StartLab(Arena arena = {}) {
        Start(std::move(arena), {.chapter = 1});
        // Hits never miss in these tests, so damage can be compared with exact sums, and an unhurt
        // hero was not just lucky.
        Hero().missRate = 0;
    }

    // Waits for the pool's next flight.
    BulletEnemy* NextShot(const ObjectPooler* pool) {
        // Waits for an empty pool first, so that a shot already in the air is not taken for the
        // next one. Neither wait is checked: if no shot comes, no child is active and the result
        // is nullptr, which callers must test for.
        driver.WaitUntil([&] { return InUse(pool) == 0; }, 10);
        driver.WaitUntil([&] { return InUse(pool) > 0; }, 10);
        const auto flying = std::ranges::find_if(pool->Object().Children(), &SceneObject::IsActiveSelf);
        return flying == pool->Object().Children().end() ? nullptr : (*flying)->Get<BulletEnemy>();
    }
};

TEST_F(Chapter1, EachEnemyWakesHurtsAHeroWhoStandsStillAndDies) {
    StartLab();
    const std::pair<const char*, Vec2> placements[] = {{"enemy_en0", {12, 6}}, {"enemy_n1", {12, 0}},
                                                       {"enemy_n2", {12, 0}},  {"enemy_n3", {8, 0}},
                                                       {"enemy_n4", {12, 0}},  {"enemy_vn2", {12, 5}}};
    for (const auto& placement : placements) {
        SCOPED_TRACE(placement.first);
        driver.Wait(3);
        // Refilled after the pause, so that harm done by leftovers of the previous enemy does not
        // count against the next.
        Hero().health = Hero().maxHealth;
        ExpectToHurtAndDie([&]() -> EnemyBase& { return AddEnemy(placement.first, placement.second); });
    }
}

TEST_F(Chapter1, ADodgedDronePullsBackFiresTwiceAndLeavesWithoutReward) {
    StartLab();
    auto& drone = static_cast<EnemyEN0Controller&>(AddEnemy("enemy_en0", {12, 6}));
    ASSERT_TRUE(driver.WaitUntil([&] { return drone.activeAttack == Step::dive; }, 5));
    // The hero runs out from under the dive, so it misses and the drone has to pull back.
    ASSERT_TRUE(HoldUntil(Key::Left, [] { return Hero().Position().x < -2; }));
    ASSERT_TRUE(driver.WaitUntil([&] { return !drone.listMyBullet.empty(); }, 5));
    // The first shot comes only once the drone is back at exactly the point it stored.
    EXPECT_EQ(drone.Origin(), drone.originPos);

    ASSERT_TRUE(driver.WaitUntil([&] { return drone.activeAttack == Step::leave; }, 5));
    EXPECT_EQ(drone.combo, 2);
    EXPECT_TRUE(driver.WaitUntil([&] { return !drone.IsActiveSelf(); }, 5));
    // A drone that leaves by itself is no kill: the combo count stays at 0 and the camera is free
    // again.
    EXPECT_EQ(Battle().countCombo, 0);
    EXPECT_TRUE(Battle().enemyLockCam.empty());
}

TEST_F(Chapter1, ASummonedDroneFliesAtAThirdOfItsSpeedAndPullsBackAboveTheGround) {
    StartLab();
    EnemyBase& drone = AddEnemy("enemy_en0", {12, 6});
    drone.enemyAutoSpawn = true;
    driver.Wait(1);
    // One second has passed, so the distance covered equals the speed, here a third of the normal
    // one.
    EXPECT_NEAR(Distance(drone.Origin(), {12, 6}), drone.speed / 3, 0.1f);

    const auto& low = static_cast<EnemyEN0Controller&>(AddEnemy("enemy_en0", {View().Position().x + 4, 1.5f}));
    ASSERT_TRUE(driver.WaitUntil([&] { return low.activeAttack == Step::dive; }, 2));
    EXPECT_GT(low.originPos.y, 0.5f);
}

TEST_F(Chapter1, TheFlameIsLitAfterASecondAndHurtsOnceAPulseOnEitherSide) {
    StartLab();
    for (const float x : {2.0f, -2.0f}) {
        Hero().health = Hero().maxHealth;
        EnemyBase& scorcher = AddEnemy("enemy_n2", {x, 0});
        driver.Wait(1.5f);
        EXPECT_FALSE(HeroIsHurt());
        ASSERT_TRUE(driver.WaitUntil(HeroIsHurt, 1));
        const float first = Hero().maxHealth - Hero().health;
        // The first pulse has already hit. Two more follow after one and two periods, which makes
        // 3 * first, and the extra half period keeps the check away from the moment of a pulse.
        driver.Wait(2.5f * scorcher.maxtimeDelayAttack1);
        EXPECT_NEAR(Hero().maxHealth - Hero().health, 3 * first, 0.01f);
        scorcher.SetActive(false);
    }
}

TEST_F(Chapter1, AScorcherRunsBurningForASecondAndItsNextLifeStartsCold) {
    StartLab();
    auto& scorcher = static_cast<EnemyN2Controller&>(AddEnemy("enemy_n2", {9, 0}));
    ASSERT_TRUE(driver.WaitUntil([&] { return scorcher.frameSprite->IsActiveSelf(); }, 3));
    const float x = scorcher.Origin().x;
    scorcher.TakeDamage(1000);
    EXPECT_FALSE(scorcher.frameSprite->IsActiveSelf());
    EXPECT_FALSE(scorcher.au->IsPlaying());
    EXPECT_TRUE(scorcher.effectfiredie->IsActiveSelf());
    ASSERT_TRUE(driver.WaitUntil([&] { return !scorcher.IsActiveSelf(); }, 3));
    // The distance equals speed because the run lasts one second. FlipX() gives its direction: to
    // the right when flipped, otherwise to the left.
    EXPECT_NEAR(scorcher.Origin().x - x, scorcher.FlipX() ? scorcher.speed : -scorcher.speed, 0.3f);

    // Brings the same object back by hand, with Init() before SetActive() as in a spawn.
    scorcher.Init();
    scorcher.SetActive(true);
    EXPECT_FALSE(scorcher.effectfiredie->IsActiveSelf());
    EXPECT_TRUE(driver.WaitUntil([&] { return scorcher.frameSprite->IsActiveSelf(); }, 3));
}

TEST_F(Chapter1, TheChemistFollowsItsGrenadesWithThreeShotsAndEndsABurstThatAFallInterrupts) {
    StartLab();
    EnemyBase& chemist = AddEnemy("enemy_n3", {9, 0});
    // The opening grenades, three shots and the next grenade take five or six of the seven
    // animations.
    EXPECT_THAT(AnimationsEnded(chemist, 7), MatchesRegex("(attack1 ){1,2}(attack2 ){3}attack1 .*"));

    chemist.canmove = true;
    ASSERT_TRUE(driver.WaitUntil([&] { return chemist.combo == chemist.randomCombo; }, 10));
    chemist.SetPosition(chemist.Origin() + Vec2{0, 2});
    ASSERT_TRUE(driver.WaitUntil([&] { return chemist.enemyState == State::falldown; }, 1));
    EXPECT_TRUE(driver.WaitUntil([&] { return chemist.combo == 0; }, 10));
}

TEST_F(Chapter1, TheWardenFiresLevelOverACrouchingHeroThenSheltersFromAllButRockets) {
    StartLab();
    EnemyBase& warden = AddEnemy("enemy_n4", {5, 0});
    // Held to the end of the test, since the last check relies on the hero never standing up.
    driver.SetKey(Key::Down, true);
    const BulletEnemy* shell = NextShot(TypedPools().bulletEnemyV1Pooler);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->dir.y, 0);
    ASSERT_TRUE(driver.WaitUntil([&] { return warden.isShield; }, 5));
    const float raised = Time::Now();
    warden.TakeDamage(5);
    warden.TakeDamage(3, false, false, true);
    // Both hits land on the raised shield. The plain 5 is swallowed and the 3 with the last flag
    // set goes through, so 3 is lost and not 8.
    EXPECT_FLOAT_EQ(warden.currentHealth, warden.health - 3);

    ASSERT_TRUE(driver.WaitUntil([&] { return !warden.isShield; }, 5));
    EXPECT_NEAR(Time::Now() - raised, warden.maxtimedelayChangePos, 0.05f);
    EXPECT_TRUE(driver.WaitUntil([&] { return warden.isShield; }, 5));
    EXPECT_FALSE(HeroIsHurt());
}

TEST_F(Chapter1, AWardenAboveTheHeroLobsAndNeverShelters) {
    StartLab({.platforms = {{5, 10, 2}}});
    const EnemyBase& warden = AddEnemy("enemy_n4", {8, 2});
    const BulletEnemy* shell = NextShot(TypedPools().bulletEnemyV1Pooler);
    ASSERT_NE(shell, nullptr);
    // An upward part of half the bullet speed makes this shot a lob, where the warden on level
    // ground fires with 0.
    EXPECT_EQ(shell->dir.y, warden.bulletspeed1 / 2);
    // Eight seconds is longer than the warden in the test above is given to raise its shield.
    EXPECT_FALSE(driver.WaitUntil([&] { return warden.isShield; }, 8));
}

TEST_F(Chapter1, TheOverseerFiresItsLastRocketAsItSetsOff) {
    StartLab();
    const EnemyBase& overseer = AddEnemy("enemy_vn2", {12, 5});
    ASSERT_TRUE(driver.WaitUntil([&] { return overseer.enemyState == State::attack; }, 10));
    ASSERT_TRUE(driver.WaitUntil([&] { return overseer.combo == overseer.randomCombo - 1; }, 10));
    ASSERT_TRUE(driver.WaitUntil([&] { return overseer.combo == 0; }, 5));
    ASSERT_FALSE(overseer.listMyBullet.empty());
    // The last rocket is still within one unit of the overseer when the count returns to 0, so it
    // was fired at that moment and not earlier.
    EXPECT_LT(Distance(overseer.listMyBullet.back()->Position(), overseer.Origin()), 1);
}

}  // namespace
}  // namespace zentrix
