/*
 * Fights two bosses built from separate parts, each with its own health, and checks the order in
 * which the parts fall, the weapons of each phase and the lasers. At most one part is offered as a
 * target at a time, and destroying it hands the target on, which may take a while. Target reads
 * that part, Destroy and ShootApart work through the sequence, and the remaining tests start from
 * a chosen number of destroyed parts. Damage to a part also counts against the boss, but
 * destroying the core can end the fight by itself.
 */
#include <set>

#include "enemies/base/bullet_enemy.h"
#include "enemies/bosses/boss2_controller.h"
#include "enemies/bosses/mini_boss2.h"
#include "support/boss_test.h"

namespace zentrix {
namespace {

using State = EnemyBase::EnemyState;

class LabBossTest : public BossTest {
protected:
    // The view is locked, and the boss's first gun is the only target.
    template <class T>
    T& Meet(std::string_view name, float y, int map) {
        Start({.checkpoints = {{8, 19.3f}}, .miniBoss = map == 3, .boss = map == 7}, {.chapter = 1, .map = map});
        auto& boss = Place<T>(name, {15, y});
        // A few frames let the boss set itself up. It must show the warning and offer no target
        // until the hero has run on.
        driver.Step(3);
        EXPECT_TRUE(Screen().CheckWarning());
        EXPECT_EQ(Target(), nullptr);
        RunTo(8.2f);
        EXPECT_TRUE(driver.WaitUntil([&] { return Target() == boss.gunList.front(); }, 3));
        EXPECT_FALSE(Screen().CheckWarning());
        return boss;
    }
    Boss2Controller& MeetFortress() { return Meet<Boss2Controller>("enemies/boss2", 2.6f, 7); }
    MiniBoss2& MeetWatcher() { return Meet<MiniBoss2>("enemies/miniboss2", 2.3f, 3); }

    // Null stands for no target and also for more than one, so a null result alone does not prove
    // the list empty.
    static AutoTarget* Target() { return Battle().autoTarget.size() == 1 ? Battle().autoTarget.front() : nullptr; }

    void Destroy(int parts) {
        for (int i = 0; i < parts; ++i) {
            // The next part is offered only after a delay, so each round waits for it. The blow
            // then equals the part's remaining health exactly.
            ASSERT_TRUE(Endure(Target));
            Target()->TakeDamage(Target()->currentHealth);
        }
    }

    // Holds the trigger until the boss is dead: the numbers of the parts that were offered, in order.
    std::vector<int> ShootApart(const PartedBoss& boss) {
        std::vector<int> order;
        driver.SetKey(Key::S, true);
        EXPECT_TRUE(Endure(
            [&] {
                EXPECT_LE(Battle().autoTarget.size(), 1u);
                // A number is added only when the target changes. Frames without a target add
                // nothing, and a part that is offered again after such a gap is not repeated.
                if (Target() && (order.empty() || order.back() != Target()->index)) order.push_back(Target()->index);
                return boss.IsDead();
            },
            180));
        driver.SetKey(Key::S, false);
        // Checked as soon as the boss is dead: no part may remain a target and no bullet may
        // remain listed.
        EXPECT_TRUE(Battle().autoTarget.empty());
        EXPECT_TRUE(boss.listMyBullet.empty());
        return order;
    }

    static int BeamsOf(const MiniBoss2& watcher) {
        return static_cast<int>(std::ranges::count_if(watcher.effectLaze, &SceneObject::IsActiveSelf));
    }
};

TEST_F(LabBossTest, TheFortressFallsPartByPart) {
    auto& boss = MeetFortress();
    // If the other three guns match the last, the guns hold 4 × 1/10 and the machine gun 1/5,
    // which leaves 4/10 of the health for the core.
    EXPECT_FLOAT_EQ(boss.gunList.back()->currentHealth, boss.health / 10);
    EXPECT_FLOAT_EQ(boss.machineGun->currentHealth, boss.health / 5);
    EXPECT_EQ(ShootApart(boss), (std::vector{1, 2, 3, 4, 5, 6}));
    ExpectPayOffAndWin(boss, kBossCoins);
}

TEST_F(LabBossTest, TheWatcherFallsPartByPart) {
    auto& watcher = MeetWatcher();
    EXPECT_FLOAT_EQ(watcher.gunList.back()->currentHealth, watcher.health / 20);
    // Eight guns, 0 to 7, and then the core as number 8.
    EXPECT_EQ(ShootApart(watcher), (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(BeamsOf(watcher), 0);
    ExpectPayOffAndWin(watcher, kMiniBossCoins);
}

TEST_F(LabBossTest, EachPhaseOfTheFortressHasItsOwnWeapons) {
    auto& boss = MeetFortress();
    const auto seenIn = [&](float seconds) {
        const std::pair<char, ObjectPooler*> weapons[] = {{'b', TypedPools().bulletMachinegunBoss2Pooler},
                                                          {'e', TypedPools().bulletenergyBoss2Pooler},
                                                          {'g', TypedPools().grenadeenemyBoss2Pooler},
                                                          {'r', TypedPools().rocketBoss2Pooler}};
        // The set keeps the letters sorted and single, so the expected strings are alphabetical
        // whatever the order of firing.
        std::set<char> seen;
        // Clears what the previous phase left in flight, which would otherwise count as a weapon
        // of this one.
        for (const auto& [letter, pool] : weapons) pool->DisableAllObject();
        // The condition never holds, so the wait runs its full time while it collects letters, and
        // false is the expected result.
        EXPECT_FALSE(Endure(
            [&] {
                for (const auto& [letter, pool] : weapons) {
                    if (InUse(pool) > 0) seen.insert(letter);
                }
                return false;
            },
            seconds));
        return std::string(seen.begin(), seen.end());
    };
    EXPECT_EQ(seenIn(14), "bgr");
    // With the four guns gone the rockets stop. The machine gun falls next and takes the remaining
    // weapons with it, which leaves the core's energy balls.
    Destroy(4);
    EXPECT_EQ(seenIn(14), "bg");
    Destroy(1);
    EXPECT_EQ(Target(), nullptr) << "the core is still opening";
    EXPECT_EQ(seenIn(14), "e");
    // By now the boss's remaining health is exactly that of the core.
    EXPECT_EQ(boss.centerEnergy->currentHealth, boss.currentHealth);
    EXPECT_GT(NextHit(), 0) << "the balls hop as far as the hero";
}

TEST_F(LabBossTest, ASalvoRunsFromTheTargetToTheLastGunAndStopsWithTheBoss) {
    auto& boss = MeetFortress();
    std::vector<int> fired;
    boss.skeletonAnimation->event.Connect(*this, [&](const Playback& entry, const AnimationEvent&) {
        // Only tracks 1 to 4 count here, the ones on which the guns fire.
        if (entry.track >= 1 && entry.track <= 4) fired.push_back(entry.track);
    });
    Destroy(2);
    ASSERT_TRUE(Endure([&] { return fired.size() == 3; }));
    // With guns 1 and 2 gone, a salvo runs 3, 4. The third shot is gun 3 again, so the next salvo
    // starts afresh from the target.
    EXPECT_EQ(fired, (std::vector{3, 4, 3}));

    boss.TakeDamage(boss.health, false, true);
    // Watches for three seconds that the boss stays dead and no gun fires again; either event
    // would end the wait with true.
    EXPECT_FALSE(driver.WaitUntil([&] { return !boss.IsDead() || fired.size() > 3; }, 3));
    ExpectPayOffAndWin(boss, kBossCoins);
}

TEST_F(LabBossTest, TheFortressAnswersAHitFromBeyondItsReach) {
    // Starts the level without Meet, because the hero must stay at a distance and not run up to
    // the boss.
    Start({.checkpoints = {{8, 19.3f}}, .boss = true}, {.chapter = 1, .map = 7});
    const auto& boss = Place<Boss2Controller>("enemies/boss2", {13, 2.6f});
    driver.Wait(1);
    ASSERT_TRUE(Screen().CheckWarning());
    // The blast is put straight onto the gun, so the boss is hit while the warning still shows. It
    // has to answer with its machine gun and end the warning.
    Pools().exploBulletW5Pooler->Spawn(boss.gunList.front()->Origin());
    EXPECT_TRUE(Endure([] { return InUse(TypedPools().bulletMachinegunBoss2Pooler) > 0; }, 5));
    EXPECT_FALSE(Screen().CheckWarning());
}

TEST_F(LabBossTest, OnlyARocketPiercesTheShieldOfAPart) {
    auto& boss = MeetFortress();
    const BossPart& gun = *boss.gunList.front();
    const float whole = gun.currentHealth;
    // The shield is set on the boss but has to cover its parts too: two seconds of plain fire may
    // hurt neither.
    boss.isShield = true;
    EXPECT_FALSE(HoldUntil(
        Key::S, [&] { return gun.currentHealth < whole || boss.currentHealth < boss.health; }, 2));

    Pools().exploBulletW5Pooler->Spawn(gun.Origin());
    driver.Step(3);
    EXPECT_LT(gun.currentHealth, whole);
    // What the gun loses is taken from the boss's health in the same amount.
    EXPECT_NEAR(boss.health - boss.currentHealth, whole - gun.currentHealth, 0.01f);
}

TEST_F(LabBossTest, TheWatcherSweepsOneLaserAndWithoutGunsThreeOrABurst) {
    auto& watcher = MeetWatcher();
    // One bullet from each of the eight guns comes before the laser.
    ASSERT_TRUE(Endure([&] { return watcher.listMyBullet.size() == 8; }));
    ASSERT_TRUE(Endure([&] { return BeamsOf(watcher) > 0; }));
    EXPECT_EQ(BeamsOf(watcher), 1);
    EXPECT_FALSE(watcher.boxAttack1->IsActiveInScene()) << "a beam aims before it burns";
    ASSERT_TRUE(Endure([&] { return watcher.enemyState == State::falldown; }));
    // It comes down directly over the hero.
    EXPECT_NEAR(watcher.Origin().x, Hero().Position().x, 0.01f);

    Destroy(8);
    // The empty bullet list tells the three beams apart from the burst, which also uses them for
    // aiming.
    ASSERT_TRUE(Endure([&] { return BeamsOf(watcher) == 3 && watcher.listMyBullet.empty(); }));
    EXPECT_GT(NextHit(6), 0);
    EXPECT_EQ(BeamsOf(watcher), 3);

    ASSERT_TRUE(Endure([&] { return InUse(TypedPools().superBulletMiniBoss2Pooler) == 3; }));
    EXPECT_FALSE(watcher.boxAttack1->IsActiveSelf());
    const BulletEnemy& last = *watcher.listMyBullet.back();
    // The bullets of the burst hang still at first. After 0.55 seconds the last one flies along
    // its beam, which points against the beam's Up, hence the minus sign.
    EXPECT_EQ(last.rid->Velocity(), Vec2{});
    driver.Wait(0.55f);
    EXPECT_NEAR(Distance(last.rid->Velocity(), watcher.effectLaze.back()->Up() * -watcher.bulletspeed1), 0, 0.01f);
}

TEST_F(LabBossTest, ACoreDestroyedWhileTheHeroIsDeadTakesTheWatcherWithIt) {
    auto& watcher = MeetWatcher();
    Destroy(8);
    KillHero();
    watcher.gunCenter->TakeDamage(watcher.gunCenter->currentHealth);
    // The boss still has health left, so its death has to come from the loss of the core and not
    // from its health running out.
    EXPECT_GT(watcher.currentHealth, 0);
    EXPECT_TRUE(watcher.IsDead());
}

TEST_F(LabBossTest, GunsThatFallTogetherHandTheTargetOnlyToTheCore) {
    auto& watcher = MeetWatcher();
    while (!watcher.gunList.empty()) watcher.gunList.front()->TakeDamage(watcher.gunList.front()->currentHealth);
    // The guns above all fall without a frame in between, so any handovers of the target that they
    // start overlap. Each must leave the list within TakeDamage, or the loop would not end. Since
    // Target() gives null for two entries, the check also proves that the core was added only
    // once.
    driver.Wait(1);
    EXPECT_EQ(Target(), watcher.gunCenter);
}

}  // namespace
}  // namespace zentrix
