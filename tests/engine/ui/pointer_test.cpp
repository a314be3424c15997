/*
 * Feeds made-up pointer events to buttons, panels, lists and joysticks and checks the clicks,
 * scroll offsets and stick values that result. Send pushes one event into Input and runs one
 * engine step, so its effect can be checked as soon as it returns. The click count runs on through
 * a test, so later expectations include earlier clicks.
 */
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

namespace zentrix {
namespace {

using enum PointerEvent::Kind;

class PointerTest : public EngineTest {
protected:
    static SceneObject& NewCanvas(int order) { return World::Create("Canvas").Add<Canvas>(order).Object(); }

    template <class T>
    static T& Place(SceneObject& parent, Vec2 position, Vec2 size) {
        T& element = parent.AddChild("Element").Add<T>();
        element.Object().localPosition = position;
        element.SetSize(size);
        return element;
    }

    Button& CountingButton(SceneObject& parent, Vec2 position) {
        auto& button = Place<Button>(parent, position, {100, 100});
        button.onClick.Connect(*this, [this] { ++clicks; });
        return button;
    }

    // Points are the canvas's: from the middle, y up.
    void Send(PointerEvent::Kind kind, Vec2 point, int finger = 0, float wheel = 0) {
        // The event is measured from the top left of a 1280 by 720 screen, so {200, 50} becomes
        // {840, 310}.
        Input::Get().PushPointer({kind, finger, {640 + point.x, 360 - point.y}, wheel});
        Step();
    }
    void Tap(Vec2 point) {
        Send(Down, point);
        Send(Up, point);
    }

    SceneObject& canvas = NewCanvas(0);
    int clicks = 0;
};

TEST_F(PointerTest, AClickNeedsAPressAndAReleaseOnAWorkingButton) {
    Button& button = CountingButton(canvas, {});
    Tap({49, 49});
    EXPECT_EQ(clicks, 1) << "at the very edge, though the button sinks";

    Send(Down, {});
    Send(Up, {200, 0});
    Send(Down, {200, 0});
    Send(Up, {});
    // The button works again by the time of the release, but being switched off in between has
    // dropped the press.
    Send(Down, {});
    button.SetActive(false);
    button.SetActive(true);
    Send(Up, {});
    button.interactable = false;
    Tap({});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, APanelBlocksWhatLiesUnderItEvenForAFingerThatIsAlreadyDown) {
    auto& panel = Place<Image>(NewCanvas(1), {}, {1280, 720});
    panel.blocksInput = true;
    panel.SetActive(false);
    SceneObject& later = NewCanvas(0);
    // This runs besides the counting handler, so finger 0's release both counts and raises the
    // panel over fingers 1 and 2.
    CountingButton(later, {-200, 0}).onClick.Connect(*this, [&] { panel.SetActive(true); });
    CountingButton(later, {200, 0});
    EXPECT_EQ(UiSystem::Get().PressableButtons().size(), 2u);

    Send(Down, {-200, 0}, 0);
    Send(Down, {200, 0}, 1);
    Send(Down, {-200, 0}, 2);
    Send(Up, {-200, 0}, 0);
    Send(Up, {200, 0}, 1);
    Send(Up, {-200, 0}, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(UiSystem::Get().PressableButtons().empty());

    panel.Object().Add<CanvasGroup>().blocksInput = false;
    Tap({200, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, ADoubleTapRepeatsOnItsButtonButNeverFallsThroughToAnother) {
    CountingButton(canvas, {});
    auto& cover = Place<Button>(canvas, {}, {100, 100});
    cover.onClick.Connect(*this, [&] { cover.SetActive(false); });
    // The first tap hides the cover; the 19 after it land on the counting button, and none may
    // count.
    for (int i = 0; i < 20; ++i) Tap({});
    EXPECT_EQ(clicks, 0);

    Wait(0.4f);
    Tap({});
    Tap({});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, AListScrollsByDragAndWheelAndADragCancelsThePress) {
    auto& list = Place<ScrollView>(canvas, {}, {100, 200});
    auto& grid = Place<Grid>(list.Object(), {}, {});
    grid.cellSize = {100, 100};
    grid.columns = 1;
    list.content = &grid;
    for (int i = 0; i < 5; ++i) CountingButton(grid.Object(), {});

    Tap({0, -150});
    EXPECT_EQ(clicks, 0) << "the third cell is outside the window";
    Send(Down, {0, -50});
    Send(Move, {0, -45});
    Send(Up, {0, -45});
    EXPECT_EQ(clicks, 1) << "a shaky finger still presses";

    Send(Down, {0, -50});
    // The content follows the finger by 10 - (-50) = 60, so the same button is under the release
    // and the drag alone stops the click.
    Send(Move, {0, 10});
    EXPECT_EQ(list.Offset(), 60);
    Send(Up, {0, 10});
    EXPECT_EQ(clicks, 1);

    Send(Wheel, {}, 0, -20);
    // Five cells of 100 in a window of 200 leave 500 - 200 = 300 to scroll, where the wheel stops.
    EXPECT_EQ(list.Offset(), 300);
}

TEST_F(PointerTest, EachStickFollowsItsOwnFingerWhileAThirdPressesAButton) {
    auto& left = Place<Joystick>(canvas, {-400, 0}, {200, 200});
    auto& right = Place<Joystick>(canvas, {400, 0}, {200, 200});
    CountingButton(canvas, {}).clickOnPress = true;

    Send(Down, {-400, 35}, 0);
    Send(Down, {400, 0}, 1);
    // Finger 1 ends on the left stick, yet must go on driving the right one, whose value is held
    // at -1.
    Send(Move, {-400, 0}, 1);
    Send(Down, {}, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(left.Vertical(), 0.5f);
    EXPECT_FLOAT_EQ(right.Horizontal(), -1);

    left.Push({1, 0});
    EXPECT_EQ(left.Horizontal(), 0) << "the finger comes before the keys";
    // Both fingers lift away from the sticks, so the finger number decides which stick is let go,
    // not the place.
    Send(Up, {}, 0);
    Send(Up, {}, 1);
    EXPECT_EQ(left.Horizontal(), 1);
    EXPECT_FALSE(right.IsTouched());
}

}  // namespace
}  // namespace zentrix
