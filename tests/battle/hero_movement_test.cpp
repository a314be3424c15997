/*
 * Checks running, crouching, jumping, falling and being put back by pressing keys or touching the
 * screen, then reading the hero's position, state and lives. The fixture adds two helpers for
 * jumps: one starts a double jump, the other follows a flight to its end and reports its height.
 * Grounds are lists of stretches from one x to another, with an optional height for the top, and
 * the gaps between them are pits. Ground without a height has its top at y = 0.
 */
#include <fmt/core.h>

#include "battle/hud/ui_panel.h"
#include "data/data_utils.h"
#include "engine/core/time.h"
#include "engine/ui/joystick.h"
#include "support/battle_test.h"

namespace zentrix {
namespace {

class HeroMovement : public BattleTest {
protected:
    // The top of the flight that is under way, above the ground.
    float FlyToLanding() {
        float top = 0;
        // The predicate does the measuring as a side effect, at each check until the hero leaves
        // the Jump state. He must already be in that state when this is called, or the wait ends
        // at once with the height of that moment.
        driver.WaitUntil(
            [&] {
                top = std::max(top, Hero().Position().y - kStandingY);
                return Hero().playerState != PlayerState::Jump;
            },
            5);
        return top;
    }

    void DoubleJump() {
        // Ends while the hero is still rising, so that FlyToLanding, called next, still catches
        // the top of the flight.
        ASSERT_TRUE(HoldUntil(Key::Space, [] { return Hero().rid->Velocity().y > 0 && Hero().Position().y > 3.3f; }));
    }
};

TEST_F(HeroMovement, LandsOnTheStartPointAndAnswersWithinTwoFrames) {
    Start();
    EXPECT_NEAR(Hero().Position().x, 0, 0.1);
    EXPECT_NEAR(Hero().Position().y, kStandingY, 0.02);

    const float x = Hero().Position().x;
    driver.SetKey(Key::Right, true);
    driver.Step(2);
    EXPECT_GT(Hero().Position().x, x);
    driver.Wait(1);
    // After about a second of running the distance equals the speed, with the start and the first
    // two frames inside the tolerance.
    EXPECT_NEAR(Hero().Position().x - x, Hero().speedMoveMax, 0.15);

    driver.SetKey(Key::Right, false);
    driver.SetKey(Key::Down, true);
    driver.Step(3);
    EXPECT_EQ(Hero().playerState, PlayerState::Sit);
    EXPECT_EQ(Hero().rid->Velocity().x, 0);
    EXPECT_LT(Hero().box->Bounds().max.y, 1);
}

TEST_F(HeroMovement, JumpsAsHighAsTheMapsAssume) {
    Start();
    driver.Press(Key::Space);
    EXPECT_NEAR(FlyToLanding(), 2.2, 0.1);
    DoubleJump();
    EXPECT_NEAR(FlyToLanding(), 3.3, 0.1);

    // A slowing pool halves the jump and allows no second one.
    Hero().isLowJump = true;
    driver.Press(Key::Space, 0.4f);
    EXPECT_LT(FlyToLanding(), 1.2);
}

// A new player's fingers: short taps on the button, the second a quarter of a second after the first.
TEST_F(HeroMovement, AQuickSecondTapIsADoubleJumpAndAJumpIsSoonOver) {
    Start();
    const std::optional<Vec2> button = driver.PointOf("Jump");
    ASSERT_TRUE(button);
    const auto tap = [&] {
        driver.Pointer(PointerEvent::Kind::Down, *button);
        driver.Wait(0.1f);
        driver.Pointer(PointerEvent::Kind::Up, *button);
    };
    tap();
    EXPECT_TRUE(driver.WaitUntil([] { return Hero().playerState != PlayerState::Jump; }, 0.65f));
    // Lets the first jump end fully, so that the next tap starts a new jump and is not taken for
    // its second.
    driver.Wait(0.5f);

    tap();
    driver.Wait(0.15f);
    tap();
    EXPECT_NEAR(FlyToLanding(), 3.3, 0.1);
}

TEST_F(HeroMovement, JumpsUpThroughAPlatformAndDropsBackDown) {
    Start({.platforms = {{-2, 2, 1.8f}}});
    // The second round shows that a platform the hero has dropped through carries him again.
    for (int round = 0; round < 2; ++round) {
        driver.Press(Key::Space);
        driver.Wait(1);
        EXPECT_NEAR(Hero().Position().y, 1.8 + kStandingY, 0.03);

        driver.SetKey(Key::Down, true);
        // Down must have made the hero sit before Space is pressed, since the two together mean a
        // drop and not a jump.
        driver.Step(2);
        driver.Press(Key::Space);
        driver.Wait(1);
        EXPECT_NEAR(Hero().Position().y, kStandingY, 0.03);
        // On the ground the same keys do nothing.
        driver.Press(Key::Space);
        EXPECT_EQ(Hero().playerState, PlayerState::Sit);
        driver.SetKey(Key::Down, false);
        driver.Step(2);
    }
}

TEST_F(HeroMovement, APitCostsALifeEvenUnderTheShieldAndPutsTheHeroBackOnFirmGround) {
    // The ground breaks off at x = 4 and goes on at 9, too far for a hero who only runs.
    Start({.ground = {{-20, 4}, {9, 200}}});
    // The first fall leaves 2 lives and the second 1; the third, after the loop, ends in the Die
    // state.
    for (const int livesLeft : {2, 1}) {
        ASSERT_TRUE(HoldUntil(Key::Right, [=] { return Hero().TOTALLIFE == livesLeft; }));
        driver.Wait(0.6f);
        // He is put back as far from the lip as he runs in one second.
        EXPECT_NEAR(Hero().Position().x, 4 - Hero().speedMoveMax, 0.2);
        EXPECT_TRUE(Hero().isGround);
        EXPECT_TRUE(Hero().isReviving);
        EXPECT_EQ(Hero().health, Hero().maxHealth);
    }
    EXPECT_TRUE(HoldUntil(Key::Right, [] { return Hero().playerState == PlayerState::Die; }));
}

// Wherever the hero is put back, a run that is held through it is obeyed as soon as he stands, from the keys as from
// the touch stick. From a pit he comes down a second of running short of its lip, and has time to jump.
TEST_F(HeroMovement, ARunHeldThroughAPutBackIsObeyedAtOnce) {
    enum class Loss { pit, pitJumpedAtTheLip, enemyOnSolidGround, revive };
    const struct {
        Loss loss;
        const char* name;
    } cases[] = {{Loss::pit, "a pit"},
                 {Loss::pitJumpedAtTheLip, "a pit, jumped at the lip"},
                 {Loss::enemyOnSolidGround, "an enemy on solid ground"},
                 {Loss::revive, "the revive"}};
    // Both are std::function and not plain lambdas, so that the choice between them in the loop
    // has one type and can be bound to a reference.
    const std::function<void(bool)> byKey = [&](bool down) { driver.SetKey(Key::Right, down); };
    const std::function<void(bool)> byStick = [&](bool down) {
        // Looked up on each call, because the driver is restarted for every case.
        const Joystick& stick = *Battle().joystickMove;
        const Vec2 point = stick.Position() + Vec2{0.8f, 0} * stick.radius;
        // The stick's place counts from the middle of the view with y up, the pointer's from the
        // upper left corner with y down. A thumb at (-420, -250) is therefore sent as (220, 610).
        driver.Pointer(down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, {640 + point.x, 360 - point.y});
    };
    constexpr float kLip = 4;

    // Returns nothing, as the ASSERT macros demand of a function that uses them.
    const auto lose = [&](Loss loss, const std::function<void(bool)>& run, bool stick) {
        if (loss == Loss::pit || loss == Loss::pitJumpedAtTheLip) {
            // The run is already held, so the hero goes over the lip by himself; it is enough to
            // wait for the lost life.
            ASSERT_TRUE(driver.WaitUntil([] { return Hero().TOTALLIFE == 2; }, 15));
            return;
        }
        ASSERT_TRUE(driver.WaitUntil([] { return Hero().Position().x > 2; }, 5));
        // With one life left the blow below is the last, and the defeat panel with its revive
        // button comes up.
        if (loss == Loss::revive) Hero().TOTALLIFE = 1;
        Hero().TakeDamage(Hero().health);
        if (loss != Loss::revive) return;
        ASSERT_TRUE(driver.WaitUntil([] { return Screen().defeatPanel->IsActiveSelf(); }, 10));
        // Exactly the price of one revive.
        DataUtils::playerInfo.gems = UIPanel::pricesGemRevive;
        driver.Tap("ReviveByGem");
        // The stick lets go of a thumb while the panel hides it, and takes it again.
        if (stick) run(true);
    };
    const auto check = [&](Loss loss) {
        // Read after the loss, so that the comparison below finds any further life lost in the
        // pit.
        const int lives = Hero().TOTALLIFE;
        ASSERT_TRUE(driver.WaitUntil([] { return Hero().isGround; }, 2));
        if (loss == Loss::pitJumpedAtTheLip) {
            // Jumping 0.4 before the lip at 4 has to carry him over the pit, whose far side begins
            // at 6.5; beyond 7 he is across.
            ASSERT_TRUE(driver.WaitUntil([] { return Hero().Position().x >= kLip - 0.4f; }, 3));
            driver.Press(Key::Space);
            driver.Wait(1.5f);
            EXPECT_GT(Hero().Position().x, 7);
            EXPECT_EQ(Hero().TOTALLIFE, lives);
            return;
        }
        const float putBack = Hero().Position().x;
        driver.Step(3);
        EXPECT_GT(Hero().Position().x, putBack + 0.1f) << "obeyed at once";
        if (loss != Loss::pit) return;
        float seconds = 0;
        driver.WaitUntil(
            [&] {
                // Each check adds one frame, which turns the predicate into a clock. The three
                // frames stepped above are not in it, so the limit is a little under a full
                // second.
                seconds += Time::kFrame;
                return Hero().Position().x >= kLip;
            },
            3);
        EXPECT_GE(seconds, 0.9f) << "of ground before the lip";
    };

    for (const bool stick : {false, true}) {
        const std::function<void(bool)>& run = stick ? byStick : byKey;
        for (const auto& [loss, name] : cases) {
            SCOPED_TRACE(fmt::format("{}, by the {}", name, stick ? "stick" : "keys"));
            driver.Restart();
            Start({.ground = {{-20, kLip}, {6.5f, 200}}});
            run(true);
            lose(loss, run, stick);
            check(loss);
            run(false);
        }
    }
}

// Jumps from one point after another before a pit a little wider than a jump, so that they come down on the far lip
// with more and more of the feet: each that has the front half of its feet over the lip holds.
TEST_F(HeroMovement, AJumpThatComesDownWithTheFrontHalfOfItsFeetOnTheFarLipHolds) {
    constexpr float kLip = 7.8f, kFrontHalf = 0.3f;
    Start({.ground = {{-20, 4}, {kLip, 200}}});
    int footholds = 0;
    // About thirty takeoffs, 0.02 apart, on both sides of the near lip at x = 4.
    for (float takeoff = 3.7f; takeoff < 4.3f; takeoff += 0.02f) {
        Hero().SetPosition({0, kStandingY});
        // Gives back a life lost in the round before, as a loss is what ends and judges each
        // round.
        Hero().TOTALLIFE = PlayerController::kLives;
        driver.Wait(2.6f);
        RunTo(takeoff);
        driver.SetKey(Key::Right, true);
        driver.Press(Key::Space);
        std::optional<float> downAt;
        driver.WaitUntil(
            [&] {
                // Notes only the first moment when the feet are down at ground level. The bound of
                // 5 keeps out the near side, where they are at that level before the jump.
                if (!downAt && Hero().Position().x > 5 && Hero().foot->collider->Bounds().min.y < 0.02f)
                    downAt = Hero().Position().x;
                return Hero().TOTALLIFE < PlayerController::kLives || Hero().Position().x > kLip + 1;
            },
            4);
        driver.SetKey(Key::Right, false);
        ASSERT_TRUE(downAt);
        // Only jumps that reach far enough are judged: down at 7.4 the front of the feet is at
        // 7.7, short of the lip at 7.8, and the round is skipped; down at 7.6 it is at 7.9 and
        // must hold.
        if (*downAt + kFrontHalf <= kLip) continue;
        ++footholds;
        EXPECT_EQ(Hero().TOTALLIFE, PlayerController::kLives) << "down at " << *downAt - kLip << " from the lip";
    }
    // Without this the test would pass even if every round had been skipped.
    EXPECT_GE(footholds, 5);
}

TEST_F(HeroMovement, ALeapFarOutOverAPitCostsOneLifeOnly) {
    // The pit is 26 units wide, so even a double jump comes down in the middle of it.
    Start({.ground = {{-20, 4}, {30, 200}}});
    RunTo(3.8f);
    driver.SetKey(Key::Right, true);
    ASSERT_TRUE(HoldUntil(Key::Space, [] { return Hero().TOTALLIFE == 2; }));
    driver.SetKey(Key::Right, false);
    // Time enough for a second loss to show, should the hero be put back over the pit.
    driver.Wait(4);
    EXPECT_EQ(Hero().TOTALLIFE, 2);
    EXPECT_TRUE(View().viewPos.Contains(Hero().Position()));
}

TEST_F(HeroMovement, AFallAgainstAPitsFarWallCostsOneLifeOnly) {
    Start({.ground = {{-20, 4}, {5.8f, 200}}});
    ASSERT_TRUE(HoldUntil(Key::Right, [] { return Hero().TOTALLIFE == 2; }));
    driver.Wait(3);
    EXPECT_EQ(Hero().TOTALLIFE, 2);
    // Back on the near side, not on the ground behind the wall he fell against.
    EXPECT_LT(Hero().Position().x, 4);
}

TEST_F(HeroMovement, IsNotPutBackIntoAStepThatItLeaptOver) {
    Start({.ground = {{-20, 4}, {4, 5, 1.5f}}});
    RunTo(3.5f);
    driver.Wait(0.2f);
    // Brushing the step on the way down is what turns the step back into a step forward.
    Hero().StandOn(*Physics::OverlapCircle({4.5f, 1}, 0.1f, kGroundLayers));
    // There is no ground beyond x = 5, so from here the hero falls and has to be put back.
    Hero().SetPosition({8, 0});
    driver.Wait(3);
    EXPECT_EQ(Hero().TOTALLIFE, 2);
    EXPECT_NEAR(Hero().Position().y, kStandingY, 0.03);
}

TEST_F(HeroMovement, TheViewsWallDoesNotPressItIntoAStep) {
    Start({.ground = {{-20, 4}, {4, 200, 1.5f}}});
    RunTo(3.7f);
    // The hero at 3.7 is now between the view's boundary at 3.5 and the face of the step at 4.
    View().cameraRig->leftBoundary = 3.5f;
    driver.Wait(2);
    EXPECT_LT(Hero().Position().x, 4);
}

TEST_F(HeroMovement, KeepsItsFeetOnAHill) {
    Start();
    // Built switched off, so that its layer and outline are set before it takes part in the
    // physics.
    SceneObject& hill = Battle().currentMap->Object().AddChild("Hill", false);
    hill.layer = Layer::Ground;
    hill.Add<Collider>().SetPolygon({{2, 0}, {6, 1.6f}, {7, 1.6f}, {11, 0}});
    hill.SetActive(true);
    RunTo(4);
    driver.Step(3);
    // Halfway up the slope, which rises 1.6 over 4 units. Three seconds without a key must not let
    // him slide.
    const Vec2 halfway = Hero().Position();
    driver.Wait(3);
    EXPECT_LT(Distance(Hero().Position(), halfway), 0.02);

    // The wait also ends if he loses touch with the ground, so the position checked next tells
    // which of the two ended it.
    EXPECT_TRUE(HoldUntil(Key::Right, [] { return !Hero().isGround || Hero().Position().x > 12; }));
    EXPECT_GT(Hero().Position().x, 12);
}

TEST_F(HeroMovement, AStunIgnoresTheControlsUntilItWearsOff) {
    Start();
    Hero().Stun();
    const Vec2 position = Hero().Position();
    // Run, jump and fire stay held through the stun. Nothing may happen for 0.8 s, and half a
    // second later the held run must have taken effect.
    for (const Key key : {Key::Right, Key::Space, Key::S}) driver.SetKey(key, true);
    driver.Wait(0.8f);
    EXPECT_LT(Distance(Hero().Position(), position), 0.01);
    EXPECT_EQ(Hero().numberBullet, Hero().maxNumberBullet);
    driver.Wait(0.5f);
    EXPECT_GT(Hero().Position().x, position.x + 0.5);
}

}  // namespace
}  // namespace zentrix
