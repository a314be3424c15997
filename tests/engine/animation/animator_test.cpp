/*
 * Checks how an animator moves between states, sends events and puts back what a state has
 * changed, and how a tween steps through its curve. The fixture builds a panel with a child and a
 * picture, loads the "probe" animations and gathers the events into one string. Values set before
 * loading count as the authored look to which the objects must return when a state is left or the
 * object is switched off.
 */
#include "engine/animation/animator.h"

#include "engine/animation/tween.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/engine_test.h"

namespace zentrix {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // Moved before Load, so 5 and not 0 is the position to come back to.
        child.localPosition.x = 5;
        animator.Load("probe");
        animator.event.Connect(*this,
                               [this](const AnimationEvent& e) { heard += e.name + std::to_string(e.argument); });
    }

    // The order of these members matters, since each one is built from an object declared above
    // it.
    SceneObject& object = World::Create("Panel");
    SceneObject& child = object.AddChild("Child");
    SpriteRenderer& picture = child.Add<SpriteRenderer>();
    Animator& animator = object.Add<Animator>();
    std::string heard;
};

TEST_F(AnimatorTest, AParameterChoosesAStateWhichIsUndoneWhenLeft) {
    EXPECT_FALSE(child.IsActiveSelf());
    animator.SetBool("on", true);
    Wait(0.75f);
    // Setting the value it already has must not restart the state: the child's position below
    // belongs to 1.25 seconds, not to 0.5.
    animator.SetBool("on", true);
    Wait(0.5f);
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_NEAR(child.localPosition.x, 5.5f, 1e-3);

    animator.SetBool("on", false);
    // Checked without a wait, so the change of state and the undoing both happen within SetBool.
    EXPECT_EQ(animator.CurrentState(), "rest");
    EXPECT_EQ(child.localPosition.x, 5);
}

TEST_F(AnimatorTest, AStatePlayedWhileOffStartsAtSwitchingOnAndRunsThroughAPauseInRealTime) {
    object.SetActive(false);
    animator.Play("pop");
    object.SetActive(true);
    Time::SetScale(0);
    Wait(1);
    // At time scale 0 no event fires, but the first pose of the state is already applied.
    EXPECT_EQ(heard, "");
    EXPECT_EQ(object.localScale, (Vec2{3, 3}));
    EXPECT_EQ(picture.color.a, 0.5f);

    animator.realTime = true;
    // In real time these 0.2 seconds play the whole state, although the scale is still 0, and the
    // picture's alpha returns to 1.
    Wait(0.2f);
    EXPECT_EQ(heard, "Star2End0");
    EXPECT_EQ(animator.CurrentState(), "rest");
    EXPECT_EQ(picture.color.a, 1);
}

TEST_F(AnimatorTest, AnEventMaySwitchItsObjectOffWhichThenLooksAsAuthored) {
    // A second handler beside the fixture's own, which still hears the event. With the object off,
    // the End event never arrives.
    animator.event.Connect(*this, [this](const AnimationEvent&) { object.SetActive(false); });
    animator.Play("pop");
    Wait(1);
    EXPECT_EQ(heard, "Star2");
    EXPECT_EQ(object.localScale, (Vec2{1, 1}));
}

using TweenTest = EngineTest;

TEST_F(TweenTest, RunsFromZeroToExactlyOneAlongItsCurve) {
    std::vector<float> values;
    World::Create("Owner").Add<Component>().StartTask(
        Tween(0.1f, Ease::cubicIn, [&values](float t) { values.push_back(t); }));
    // Waits far longer than the tween lasts, so the count also shows that no call follows the
    // final 1.
    Wait(1);
    ASSERT_EQ(values.size(), 7u);
    EXPECT_EQ(values.front(), 0);
    // Seven values make six equal steps, so the fourth lies halfway, and the cubic curve gives
    // 0.5³ = 0.125 there.
    EXPECT_NEAR(values[3], 0.125f, 1e-4);
    EXPECT_EQ(values.back(), 1);
}

}  // namespace
}  // namespace zentrix
