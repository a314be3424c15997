/*
 * Fights two bosses of chapter 2 in a running level and checks their order of attacks, shields,
 * markers and deaths. A test first calls its fixture's Meet, which starts the level and places the
 * boss, and then waits on conditions read from the boss's own fields instead of on fixed times.
 * Attack sequences are recorded as strings of letters and matched against regular expressions,
 * which leaves room for the allowed alternatives. The recorders let the fight run on, so a second
 * recording continues from the moment where the first one stopped.
 */
#include <regex>

#include "enemies/base/bullet_enemy.h"
#include "enemies/base/enemy_manager.h"
#include "enemies/bosses/boss3_controller.h"
#include "enemies/bosses/enemy_fear_run.h"
#include "enemies/bosses/mini_boss3_controller.h"
#include "enemies/projectiles/lobbed.h"
#include "support/boss_test.h"

namespace zentrix {
namespace {

using State = EnemyBase::EnemyState;

class DesertBossTest : public BossTest {
protected:
    // Waits for a marker, steps out of the way, and follows the next rocket down to it.
    void ExpectRocketOnMarker(const EnemyBase& boss, const SceneObject& marker) {
        // A failed ASSERT returns from this helper only, and the calling test carries on.
        ASSERT_TRUE(Endure([&] { return marker.IsActiveSelf(); }));
        // Copied by value before anything moves, so the landing point is compared with the spot as
        // it was first marked.
        const Vec2 marked = marker.Position();
        Hero().SetPosition({View().Position().x + 8, kStandingY});
        // The count is taken first and must then grow, so that back() is a bullet added after the
        // hero stepped aside and not one already in flight.
        const auto flying = std::ssize(boss.listMyBullet);
        ASSERT_TRUE(Endure([&] { return std::ssize(boss.listMyBullet) > flying; }));
        // Refers to the bullet itself and not to the list's entry, because its position is read
        // after it has been switched off.
        const BulletEnemy& rocket = *boss.listMyBullet.back();
        ASSERT_TRUE(Endure([&] { return !rocket.IsActiveSelf(); }));
        EXPECT_LT(Distance(rocket.Position(), marked), 0.45f);
    }
};

class ColossusTest : public DesertBossTest {
protected:
    static constexpr float kPost = 6;

    // In the middle of the locked view.
    Boss3Controller& Meet() {
        // The checkpoint is written relative to the post, 6 + 8.9 = 14.9, so changing kPost moves
        // the boss and the locked view together.
        Start({.checkpoints = {{1, kPost + 8.9f}}, .boss = true}, {.chapter = 2, .map = 7});
        return Place<Boss3Controller>("enemies/boss3", {kPost, 2.6f});
    }

    // Rockets, Lasers, Fireballs, Sparks, Defence, or the pause.
    static char ActionOf(const Boss3Controller& boss) {
        // The enum value is the index into the letters, so the order of "RLFS" must follow the
        // order of the attack types, 0 to 3.
        if (boss.enemyState == State::attack) return "RLFS"[static_cast<int>(boss.typeAttack)];
        return boss.enemyState == State::run ? 'D' : ' ';
    }

    // The actions that it begins, until they match.
    std::string ActionsUntil(const Boss3Controller& boss, const std::string& pattern) {
        const std::regex enough(pattern);
        std::string actions;
        while (!std::regex_search(actions, enough) && actions.size() < 80) {
            // A wait that runs out is recorded as a failure, but the loop goes on.
            EXPECT_TRUE(Endure([&] { return ActionOf(boss) == ' '; }) && Endure([&] { return ActionOf(boss) != ' '; }));
            actions += ActionOf(boss);
        }
        return actions;
    }
};

TEST_F(ColossusTest, SleepsUntilPassedThenLobsRocketsOntoItsMarkers) {
    auto& boss = Meet();
    // One unit short of the boss it must still be asleep: four seconds of fire cost it nothing and
    // the warning stays up.
    RunTo(kPost - 1);
    driver.Press(Key::S, 4);
    EXPECT_TRUE(Screen().CheckWarning());
    EXPECT_EQ(boss.enemyState, State::idle);
    EXPECT_EQ(boss.currentHealth, boss.health);

    RunTo(kPost + 2);
    EXPECT_FALSE(Screen().CheckWarning());
    ASSERT_TRUE(Endure([&] { return boss.targets[0]->IsActiveSelf(); }));
    // The fourth marker is measured from the hero: with the hero at 8 it lies at 0.5.
    EXPECT_NEAR(boss.targets[3]->Position().x, Hero().Position().x - 7.5f, 0.01f) << "toward the middle of the view";
    ExpectRocketOnMarker(boss, *boss.targets[0]);
    // Start and marker share x = 3, so there is no sideways distance to cover, and the expected
    // throw is the zero vector.
    EXPECT_EQ(ThrowAtMarker({3, 4}, {3, 0}, 5), Vec2{}) << "straight below the muzzle";
}

TEST_F(ColossusTest, FollowsItsTableAboveAndBelowHalfHealth) {
    auto& boss = Meet();
    RunTo(kPost + 3);
    // Leaves exactly half the health, the edge case for the switch of tables: the first recording
    // must still show the upper one.
    boss.TakeDamage(boss.health / 2);
    const std::string above = ActionsUntil(boss, "(L.*S|S.*L).*RD");
    // One D, then rounds of F, either LDR or SRR, and D. For example "DFLDRDFSRRD" is D + FLDRD +
    // FSRRD. The stopping pattern demands both an L and an S, so both kinds of round have been
    // seen.
    EXPECT_TRUE(std::regex_match(above, std::regex("D(F(LDR|SRR)D)+"))) << above;
    EXPECT_FALSE(boss.isActive2) << "exactly half is not below half";

    // The recording stopped on a D, so this hit lands just as that action has begun. One more
    // point takes the health below half.
    boss.TakeDamage(1, false, false, true);
    const std::string below = ActionsUntil(boss, "(LS.*LR|LR.*LS).*F");
    // Rounds of FDL followed by SR or RD, closed by the F of the next round, as in "FDLSRFDLRDF".
    EXPECT_TRUE(std::regex_match(below, std::regex("(FDL(SR|RD))+F"))) << below;
    EXPECT_TRUE(boss.isActive2);
}

TEST_F(ColossusTest, OnlyRocketsPierceItsShield) {
    auto& boss = Meet();
    RunTo(kPost + 4);
    ASSERT_TRUE(Endure([&] { return boss.isShield; }));
    driver.Press(Key::S, 0.8f);
    EXPECT_EQ(boss.currentHealth, boss.health);
    Hero().SetGun(kW6);
    ASSERT_TRUE(HoldUntil(Key::S, [&] { return boss.currentHealth < boss.health; }));
    // The shield is still up, so the damage went through it and did not merely arrive after it had
    // dropped.
    EXPECT_TRUE(boss.isShield);
}

TEST_F(ColossusTest, FireballsAndLasersReachAHeroWhoStandsStillAndEndWithItsDeath) {
    auto& boss = Meet();
    RunTo(kPost + 4);
    // Set before the first hit is awaited, because the checks below compare exact damage.
    Hero().missRate = 0;
    ASSERT_TRUE(Endure([&] { return InUse(TypedPools().quacauluaBoss3Pooler) == 2; }));
    EXPECT_NEAR(NextHit(1), boss.damage1, 0.01f);

    ASSERT_TRUE(Endure([&] { return boss.allEndLine->IsActiveSelf(); }));
    // No damage may fall in the first 0.8 seconds after the beams appear; the two checks that
    // follow each need a hit within a second.
    EXPECT_EQ(NextHit(0.8f), 0) << "the beams close in from both sides, with time to jump one";
    EXPECT_GT(NextHit(1), 0);
    EXPECT_GT(NextHit(1), 0) << "and bite again";
    Hero().SetPosition({kPost - 4, kStandingY});
    driver.Wait(1);
    // The hero jumps from x = 10 to x = 2, but after one second the end of the beam has come only
    // bulletspeed2 / 10 to the left of 10. It trails the hero at a limited speed instead of
    // snapping to the new place.
    EXPECT_NEAR(boss.allEndLine->Position().x, kPost + 4 - boss.bulletspeed2 / 10, 0.3f);

    boss.TakeDamage(boss.health);
    // No frame passes between the blow and this check, so the beam must go out within TakeDamage
    // itself.
    EXPECT_FALSE(boss.allEndLine->IsActiveSelf());
    ExpectPayOffAndWin(boss, kBossCoins);
}

class SaucerTest : public DesertBossTest {
protected:
    MiniBoss3Controller& Meet() {
        Start({.checkpoints = {{1, 12}}, .miniBoss = true}, {.chapter = 2, .map = 3});
        auto& boss = Place<MiniBoss3Controller>("enemies/miniboss3", {14, 3.6f});
        RunTo(1.5f);
        return boss;
    }

    // What it sends out until it has moved so often: rockets, shots, drones, and "_" or "^" for a low or high spot.
    std::string Cycle(const MiniBoss3Controller& boss, int moves) {
        std::string seen;
        // Runs on each animation event and names the newest bullet by its type. The boss must have
        // added that bullet before this handler is called, since back() needs a list that is not
        // empty.
        boss.skeletonAnimation->event.Connect(*this, [&](const Playback&, const AnimationEvent&) {
            seen += dynamic_cast<RocketMNB3*>(boss.listMyBullet.back()) ? 'r' : 's';
        });
        const auto& drones = EnemyManager::instance->ListOf(EnemyType::enemyen0);
        std::size_t flying = drones.size();
        State last = boss.enemyState;
        EXPECT_TRUE(Endure([&] {
            // exchange stores the new count and yields the old one, so growth within a frame adds
            // a single 'd', however many drones joined, and a shrinking list adds nothing.
            if (std::exchange(flying, drones.size()) < drones.size()) seen += 'd';
            // Passes only in the frame in which the state leaves run, so the height is read once
            // per move, at its end.
            if (std::exchange(last, boss.enemyState) != State::run || last == State::run) return false;
            seen += boss.Origin().y - View().Position().y > 2 ? '^' : '_';
            return --moves == 0;
        }));
        // The handler holds a reference to the local string, so it must be gone before this method
        // returns.
        boss.skeletonAnimation->event.Disconnect(*this);
        return seen;
    }
};

TEST_F(SaucerTest, FightsOnlyOnceItsMinionsHaveFledAndTheCaptiveIsGone) {
    auto& boss = Meet();
    // A copy of the list, because the boss empties its own before the fight opens and the minions
    // are still examined after that.
    const std::vector minions = boss.enemyfearruns;
    ASSERT_EQ(minions.size(), 5u);
    ASSERT_TRUE(Endure([&] { return !minions.back()->IsActiveSelf(); }));
    EXPECT_NEAR(minions.back()->Position().x, boss.Origin().x, 0.01f) << "the captive went along with it";
    EXPECT_FALSE(boss.leftFace->IsActiveSelf());
    // The list must still hold entries here, with the warning up and the damage box off: the
    // captive's departure alone does not start the fight.
    ASSERT_FALSE(boss.enemyfearruns.empty());
    EXPECT_TRUE(Screen().CheckWarning());
    EXPECT_FALSE(boss.takeDamageBox->IsEnabled());

    ASSERT_TRUE(Endure([] { return !Screen().CheckWarning(); }, 5));
    EXPECT_TRUE(boss.enemyfearruns.empty());
    EXPECT_LT(minions.front()->Position().x, View().viewPos.min.x);
    ExpectRocketOnMarker(boss, *boss.target[0]);
}

TEST_F(SaucerTest, WaitsForAHeroWhoDiesWhileItFliesIn) {
    const auto& boss = Meet();
    KillHero();
    // The hero stays dead for 20 seconds, so the entrance has to outlast a long wait and then
    // finish within 8 seconds of the revival.
    driver.Wait(20);
    driver.Tap("ReviveByVideo");
    EXPECT_TRUE(Endure([] { return !Screen().CheckWarning(); }, 8));
    EXPECT_TRUE(boss.incam);
}

TEST_F(SaucerTest, ShortensItsCycleAtHalfHealthAndNeverDropsAShot) {
    auto& boss = Meet();
    const std::string above = Cycle(boss, 3);
    // Three moves make one recording, for example "rrrrrrrr_sssssddd^sssssrrrrrrrr_": rockets,
    // then shots and drones, then shots and rockets.
    EXPECT_TRUE(std::regex_match(above, std::regex(R"((r{8}|r{10})_s{5}d{3,5}\^s{5}(r{8}|r{10})_)"))) << above;

    // Here exactly half is already enough for the change, unlike with the Colossus, which has to
    // fall below half.
    boss.TakeDamage(boss.health / 2);
    const std::string below = Cycle(boss, 3);
    // The leading "r?" allows one rocket event before the five shots. After that come rockets with
    // shots, and then drones alone.
    EXPECT_TRUE(std::regex_match(below, std::regex(R"(r?s{5}\^(r{8}|r{10})s{5}_d{3,5}\^)"))) << below;
}

TEST_F(SaucerTest, WatchesTheHeroWhileItWaitsToMove) {
    auto& boss = Meet();
    ASSERT_TRUE(Endure([&] { return boss.enemyState == State::run; }));
    // The spot is kept as a copy, so the side of the hero is judged from where the boss waited,
    // even if it sets off.
    const Vec2 spot = boss.Origin();
    const auto heroIsRight = [&] { return Hero().Position().x > spot.x; };
    const bool wasRight = heroIsRight();
    ASSERT_TRUE(HoldUntil(
        wasRight ? Key::Left : Key::Right, [&] { return heroIsRight() != wasRight; }, 3));
    // One frame lets the boss react to the hero's change of side before its facing is read.
    driver.Step();
    // Had the boss moved meanwhile, its facing would say nothing about waiting, so the test stops
    // here.
    ASSERT_EQ(boss.Origin(), spot) << "the hero took too long to pass under it";
    EXPECT_EQ(boss.FlipX(), heroIsRight());
}

TEST_F(SaucerTest, ItsDronesDieWithIt) {
    auto& boss = Meet();
    // A reference to the manager's own list, so each call of living() counts its current content.
    const auto& drones = EnemyManager::instance->ListOf(EnemyType::enemyen0);
    const auto living = [&] { return std::ranges::count(drones, false, &EnemyBase::IsDead); };
    ASSERT_TRUE(Endure([&] { return living() >= 2; }));
    boss.TakeDamage(boss.health);
    // Read with no frame in between, so the drones must die within the boss's TakeDamage.
    EXPECT_EQ(living(), 0);
    ExpectPayOffAndWin(boss, kMiniBossCoins);
}

}  // namespace
}  // namespace zentrix
