/*
 * Launches enemy projectiles straight from their pools, mostly without an enemy, and checks how
 * they fly, mark the ground and end. Launch prepares a pooled bullet and switches it on, and
 * AwaitEnd waits until it has switched itself off again. Because pooled objects are reused, the
 * tests also look at what a projectile leaves behind: markers, explosions and the state of a
 * flight that was cut short.
 */
#include "enemies/base/bullet_enemy.h"
#include "support/enemy_test.h"

namespace zentrix {
namespace {

class Projectiles : public EnemyTest {
protected:
    static BulletEnemy& Launch(ObjectPoolerHaveScript* pool, Vec2 from, Vec2 dir = {}) {
        BulletEnemy& bullet = pool->GetBulletEnemyPooledObject();
        bullet.AddProperties(10, 3);
        bullet.SetPosition(from);
        bullet.dir = dir;
        bullet.timeExist = 5;
        // Comes last because switching on starts the bullet's work: the bomb test finds the ground
        // marker in use right after this call, so the position must be set by then.
        bullet.SetActive(true);
        return bullet;
    }

    bool AwaitEnd(const BulletEnemy& bullet) {
        // The limit of 10 seconds is twice the timeExist that Launch sets.
        return driver.WaitUntil([&] { return !bullet.IsActiveSelf(); }, 10);
    }
};

TEST_F(Projectiles, AGrenadePassesUpThroughAPlatformAndBurstsOnTopOfIt) {
    Start({.platforms = {{4, 8, 2}}});
    const BulletEnemy& grenade = Launch(TypedPools().grenadeN3Pooler, {6, 0.5f}, {0, 9});
    // By now the grenade has left y = 0.5 at a speed of 9 and met the platform at y = 2 from
    // below, which must not set it off.
    driver.Wait(0.6f);
    EXPECT_TRUE(grenade.IsActiveSelf());
    ASSERT_TRUE(AwaitEnd(grenade));
    EXPECT_NEAR(grenade.Position().y, 2.1f, 0.15f);
}

TEST_F(Projectiles, ABombMarksTheGroundUnderItUntilItLands) {
    Start({.ground = {{-20, 8}}});
    // The ground ends at x = 8, so below x = 10 there is nothing to mark. The bomb at x = 5 does
    // get a marker.
    BulletEnemy& overPit = Launch(TypedPools().boomEnemyV3Pooler, {10, 5});
    EXPECT_EQ(InUse(Pools().targetboomPooler), 0);
    BulletEnemy& bomb = Launch(TypedPools().boomEnemyV3Pooler, {5, 5});
    EXPECT_EQ(InUse(Pools().targetboomPooler), 1);
    overPit.SetGravity(6);
    bomb.SetGravity(6);
    // The bomb over the pit never lands, but it has to end as well.
    EXPECT_TRUE(AwaitEnd(bomb) && AwaitEnd(overPit));
    EXPECT_EQ(InUse(Pools().targetboomPooler), 0);
}

TEST_F(Projectiles, ARocketCutOffWhileHomingFliesItsNextLifeLikeItsFirst) {
    Start();
    std::vector<Vec2> reached;
    for (int life = 0; life < 2; ++life) {
        BulletEnemy& rocket = Launch(TypedPools().rocketEnemyV2Pooler, {8, 3});
        driver.Wait(1);
        reached.push_back(rocket.Position());
        // Cuts the first life short in mid-flight. Anything of its homing left in the pooled
        // rocket would shift the position that the second life reaches after the same second.
        rocket.SetActive(false);
    }
    EXPECT_LT(reached[0].x, 6.5f);
    EXPECT_LT(Distance(reached[0], reached[1]), 1e-3f);
}

TEST_F(Projectiles, AnOwnersDeathTakesItsBombsAlong) {
    Start();
    EnemyBase& sapper = AddEnemy("enemy2", {7, 0});
    ASSERT_TRUE(driver.WaitUntil([] { return InUse(TypedPools().bulletEnemy2Pooler) > 0; }, 5));
    sapper.TakeDamage(1000);
    EXPECT_EQ(InUse(TypedPools().bulletEnemy2Pooler), 0);
    // The bombs vanish without going off, so no explosion may be in use either.
    EXPECT_EQ(InUse(Pools().explobulletenemy2Pooler), 0);
}

TEST_F(Projectiles, PoisonSlowsAndEatsAShareOfWhatIsLeftUntilTheHeroLeaves) {
    Start();
    Hero().missRate = 0;
    Pools().poisionArenaPooler->Spawn({0, 0});
    driver.Wait(1.5f);
    EXPECT_TRUE(Hero().isSlow && Hero().isLowJump);
    // Two bites fall within 1.5 seconds, each taking 5% of what is left: 0.95 × 0.95 leaves
    // 90.25%, not 90%.
    EXPECT_FLOAT_EQ(Hero().health, Hero().maxHealth * 0.95f * 0.95f);
    RunTo(2);
    EXPECT_FALSE(Hero().isSlow || Hero().isLowJump);
}

}  // namespace
}  // namespace zentrix
