#include "battle/hud/see_through.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/joystick.h"
#include "support/battle_test.h"

namespace zentrix {
namespace {

class TouchControls : public BattleTest {
protected:
    using enum PointerEvent::Kind;
    enum Finger { kLeftThumb, kRightThumb, kThirdFinger };

    void OnStick(PointerEvent::Kind kind, Finger finger, Vec2 axes) {
        const Joystick& stick = finger == kLeftThumb ? *Battle().joystickMove : *Battle().joystickShot;
        const Vec2 point = stick.Position() + axes * stick.radius;
        driver.Pointer(kind, {640 + point.x, 360 - point.y}, finger);
    }

    void TapWithThirdFinger(std::string_view name) {
        const auto buttons = driver.Buttons();
        const auto button = std::ranges::find(buttons, name, &UiSystem::PressableButton::name);
        ASSERT_NE(button, buttons.end());
        for (const auto kind : {Down, Up}) {
            driver.Pointer(kind, button->point, kThirdFinger);
            driver.Step();
        }
    }

    // Runs right and fires up to the left.
    void StartWithBothThumbsDown() {
        Start();
        OnStick(Down, kLeftThumb, {0.5f, 0});
        OnStick(Down, kRightThumb, {-0.7f, 0.7f});
        driver.Wait(1);
    }
};

TEST_F(TouchControls, AButtonFadesOnlyWhileAnEnemyIsBehindItAndStillTakesTouches) {
    Start();
    const SeeThrough& jump = *Battle().uiDisplay->Find("Jump")->Get<SeeThrough>();
    const Vec2 behind = View().Position() + jump.Position() / kArtPerWorldUnit;
    Dummy& enemy = AddDummy({behind.x, kStandingY});
    driver.Wait(0.5f);
    EXPECT_EQ(jump.color.a, 1);

    enemy.SetPosition(behind);
    driver.Wait(0.5f);
    EXPECT_LT(jump.color.a, 0.5f);
    TapWithThirdFinger("Jump");
    EXPECT_EQ(Hero().playerState, PlayerState::Jump);
}

// They lie on the soil under the ground: one who stands anywhere on it, the hero at a wall as much as an enemy up
// ahead, is in front of none of them, and nothing has to fade.
TEST_F(TouchControls, NoControlHidesSomeoneStandingOnTheGround) {
    Start();
    for (float x = View().viewPos.min.x; x <= View().viewPos.max.x; x += 0.4f) AddDummy({x, 0.8f});
    driver.Wait(1);
    ASSERT_GT(Battle().autoTarget.size(), 40);
    for (const SeeThrough* control : Battle().uiDisplay->GetAllBelow<SeeThrough>()) {
        if (!control->Object().IsActiveInScene()) continue;
        EXPECT_EQ(control->color.a, 1) << control->Object().name;
    }
}

// The soil under them is also where a pit opens. One that the hero has yet to cross shows through them; one that he
// has left behind does not.
TEST_F(TouchControls, TheControlsOverAPitAheadFadeAndThoseOverAPitBehindDoNot) {
    Start({.ground = {{-20, -4}, {-2, 9}, {11, 200}}});
    driver.Wait(0.5f);
    const auto alpha = [](const std::string& control) {
        return Battle().uiDisplay->Find(control)->Get<SeeThrough>()->color.a;
    };
    EXPECT_LT(alpha("Jump"), 0.5f);
    EXPECT_LT(alpha("ShootStick"), 0.5f);
    EXPECT_EQ(alpha("MoveStick"), 1);
    EXPECT_EQ(alpha("HealthPack"), 1);
}

TEST_F(TouchControls, ThreeFingersRunAimAndPressEachOnItsOwn) {
    StartWithBothThumbsDown();
    EXPECT_GT(Hero().Position().x, 4);
    EXPECT_TRUE(Hero().FlipX());
    EXPECT_NEAR((Hero().GetTargetTranform() - Hero().posGun()).Degrees(), 135, 3);
    EXPECT_LT(Hero().numberBullet, Hero().maxNumberBullet - 4);

    // A thumb that slips onto the buttons still steers, and presses none.
    OnStick(Move, kRightThumb, {-2.5f, -0.6f});
    driver.Step(2);
    EXPECT_EQ(Hero().playerState, PlayerState::Run);
    TapWithThirdFinger("Jump");
    TapWithThirdFinger("Grenade");
    EXPECT_EQ(Hero().playerState, PlayerState::Jump);
    EXPECT_EQ(InUse(Pools().grenadePooler), 1);

    OnStick(Up, kRightThumb, {});
    driver.Wait(1.5f);
    EXPECT_EQ(Hero().playerState, PlayerState::Run);
    EXPECT_FALSE(Hero().FlipX());
}

TEST_F(TouchControls, ThumbsLiftedDuringThePauseLeaveNoStickHeld) {
    StartWithBothThumbsDown();
    TapWithThirdFinger("Pause");
    driver.Wait(0.5f);
    ASSERT_EQ(Time::Delta(), 0);
    OnStick(Up, kLeftThumb, {});
    OnStick(Up, kRightThumb, {});
    driver.Press(Key::Escape);
    driver.Wait(0.5f);
    EXPECT_EQ(Hero().playerState, PlayerState::Idle);
    EXPECT_FALSE(Battle().joystickShot->IsTouched());
}

}  // namespace
}  // namespace zentrix
