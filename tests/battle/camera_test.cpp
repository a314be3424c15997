/*
 * Drives the hero through small made-up levels and checks how the view follows him, locks at
 * checkpoints and lets go again. A checkpoint is given by the x that triggers it and the x at
 * which the view's right edge stops. Dummies stand in for the enemies that hold a lock, and
 * switching one off counts as its fall. Once the last checkpoint has cleared, the battle is won,
 * so the win flag shows whether a lock still holds.
 */
#include "battle/camera/red_zone.h"
#include "engine/graphics/sprite.h"
#include "support/battle_test.h"

namespace zentrix {
namespace {

using BattleCamera = BattleTest;

TEST_F(BattleCamera, ScrollsSmoothlyAndNeverBack) {
    Start();
    driver.SetKey(Key::Right, true);
    driver.Wait(2);
    // Taken after two seconds of running, when the view has settled; from then on the distance may
    // not change from frame to frame.
    const float lead = View().Position().x - Hero().Position().x;
    for (int frame = 0; frame < 60; ++frame) {
        driver.Step();
        ASSERT_NEAR(View().Position().x - Hero().Position().x, lead, 0.002);
    }
    driver.SetKey(Key::Right, false);
    driver.Wait(1.5f);

    const float x = View().Position().x;
    // Three seconds to the left are enough to reach the view's left wall, where the hero stops 1.5
    // units inside it while the view stays put.
    driver.Press(Key::Left, 3);
    EXPECT_NEAR(View().Position().x, x, 0.01);
    EXPECT_NEAR(Hero().Position().x, View().WallX(kLeftWall) + 1.5, 0.01);
}

TEST_F(BattleCamera, HoldsAtACheckpointUntilItsEnemiesFallAndPointsToOneOutOfView) {
    Start({.checkpoints = {{2, 26}, {60, 80}}});
    Dummy& enemy = AddDummy({4, 5});
    // Nine seconds carry the hero past x = 2, where the lock begins, and on to its right wall. The
    // view's edge then rests at 26 and he stands at 25, with the enemy at x = 4 left behind on the
    // left.
    driver.Press(Key::Right, 9);
    EXPECT_NEAR(View().viewPos.max.x, 26, 0.01);
    EXPECT_NEAR(Hero().Position().x, 25, 0.01);
    EXPECT_TRUE(Screen().leftwarning->IsActiveSelf());
    EXPECT_FALSE(Screen().rightwarning->IsActiveSelf());

    enemy.SetActive(false);
    driver.Step(2);
    EXPECT_TRUE(View().nextPointCheck->IsActiveSelf());
    EXPECT_FALSE(Screen().leftwarning->IsActiveSelf());
    RunTo(35);
    EXPECT_FALSE(View().nextPointCheck->IsActiveSelf());
    EXPECT_FALSE(Battle().win);
}

// The hero who stood at the right wall through a lock is far ahead of his place in the view when it clears: the view
// comes out to its lead, gathering pace and losing it again, without a jump.
TEST_F(BattleCamera, EasesOutOfALockToItsLeadWithoutAJump) {
    Start({.checkpoints = {{2, 26}, {60, 80}}});
    Dummy& enemy = AddDummy({4, 5});
    driver.Press(Key::Right, 9);
    const float lead = View().Position().x - Hero().Position().x;
    enemy.SetActive(false);
    driver.SetKey(Key::Right, true);
    float x = View().Position().x, step = 0, largestStep = 0, largestChange = 0, peakAt = 0;
    for (int frame = 1; frame <= 90; ++frame) {
        driver.Step();
        // The inner exchange stores the new position and yields the old one, so this is the view's
        // movement in one frame, in art pixels.
        const float next = (View().Position().x - std::exchange(x, View().Position().x)) * kArtPerWorldUnit;
        // Leaves this frame's movement in `step`, which the next line relies on. As `step` begins
        // at 0, a jump in the very first frame counts as a change too.
        largestChange = std::max(largestChange, std::abs(next - std::exchange(step, next)));
        if (step > largestStep) std::tie(largestStep, peakAt) = std::pair{step, frame / 60.0f};
    }
    EXPECT_LT(largestStep, 45);  // pixels in a frame
    EXPECT_LT(largestChange, 4);
    // A peak later than 0.3 s rules out a view that sets off at full speed and only slows down.
    EXPECT_GT(peakAt, 0.3f);
    EXPECT_NEAR(View().Position().x - Hero().Position().x, lead + 10.4f, 0.2f);
}

TEST_F(BattleCamera, TimedEnemiesHoldOnlyTheLastCheckpoint) {
    Start({.checkpoints = {{1, 13, true}, {14, 26, true}}});
    Hero().missRate = 100;
    const auto spawned = [] { return InUse(TypedPools().enemy1Pooler) + InUse(TypedPools().enemy5Pooler); };
    for (const float trigger : {1.0f, 14.0f}) {
        // The holder is not timed, so it keeps the lock for the six seconds in which the three
        // timed enemies appear. With it gone they alone remain: the first checkpoint clears
        // regardless, the last waits for them.
        Dummy& holder = AddDummy({trigger + 4, 5});
        RunTo(trigger);
        driver.Wait(6);
        EXPECT_EQ(spawned(), 3);
        holder.SetActive(false);
        driver.Step(2);
        EXPECT_EQ(View().setBoudariesLeft, trigger == 1);
        EXPECT_FALSE(Battle().win);
        // Takes away the timed enemies, so the second round counts from zero again and the last
        // checkpoint can clear.
        ClearAllPools();
    }
    driver.Step(2);
    EXPECT_TRUE(Battle().win);
}

TEST_F(BattleCamera, AnEnemyStuckOutsideTheViewDoesNotHoldItForEver) {
    Start({.checkpoints = {{15, 28}}});
    AddDummy({-3, kStandingY}).moveFollowPath = true;
    RunTo(15);
    AddDummy({20, -30}).HoldCamera();
    AddDummy({20, 10}).HoldCamera();
    // None of the three is ever switched off. The lock must outlast the first three seconds and
    // give up within six.
    driver.Wait(3);
    EXPECT_FALSE(Battle().win);
    driver.Wait(3);
    EXPECT_TRUE(Battle().win);
}

TEST_F(BattleCamera, ATimedEnemyThatNeverComesIntoViewDoesNotHoldItForEver) {
    Start({.checkpoints = {{2, 26}}});
    Dummy& timed = AddDummy({4, 5});
    timed.enemyAutoSpawn = true;
    driver.SetKey(Key::Right, true);
    // The enemy has to be seen once and then left behind, or the second wait would pass before he
    // had ever been in view.
    ASSERT_TRUE(driver.WaitUntil([&] { return timed.incam; }, 1));
    ASSERT_TRUE(driver.WaitUntil([&] { return !timed.incam; }, 9));
    EXPECT_FALSE(Battle().win);
    EXPECT_TRUE(driver.WaitUntil([&] { return Battle().win; }, 6));
}

TEST_F(BattleCamera, ATimedEnemyIsPutOnTopOfGroundThatStandsHigherThanTheCamera) {
    Start({.ground = {{-20, -8, 7}, {-8, 200}}, .checkpoints = {{0.5f, 12, true}}});
    AddDummy({8, kStandingY});
    RunTo(0.5f);
    // The first entry is the dummy, the second the timed enemy. Ground left of x = -8 has its top
    // at 7, so his foot must be above that.
    ASSERT_TRUE(driver.WaitUntil([] { return Battle().enemyLockCam.size() == 2; }, 3));
    EXPECT_GT(Battle().enemyLockCam.back()->foot->Position().y, 7);
}

TEST_F(BattleCamera, TheRedZoneHurtsALingererAndRestsAtACheckpoint) {
    Start({.checkpoints = {{1, 13}, {60, 80}}, .redZone = true});
    const auto lost = [] { return Hero().maxHealth - Hero().health; };
    // The zone takes 20 health at a time, and again within 2.1 s.
    ASSERT_TRUE(driver.WaitUntil([&] { return lost() > 0; }, 10));
    EXPECT_NEAR(View().redZone->GetXLineRedZone(), Hero().Position().x, 0.5);
    EXPECT_EQ(lost(), 20);
    driver.Wait(2.1f);
    EXPECT_EQ(lost(), 40);

    RunTo(1);
    driver.Wait(6.5f);
    EXPECT_EQ(lost(), 40);
    driver.Wait(2.5f);
    EXPECT_EQ(lost(), 60);
}

}  // namespace
}  // namespace zentrix
