/*
 * Checks that a press and release within one frame are spread over two, so that game code sees
 * both.
 */
#include "engine/platform/input.h"

#include "support/engine_test.h"

namespace zentrix {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TapShorterThanAFrameIsStillSeen) {
    Input::Get().PushKey(Key::Space, true);
    Input::Get().PushKey(Key::Space, false);
    Input::Get().PushPointer({PointerEvent::Kind::Down});
    Input::Get().PushPointer({PointerEvent::Kind::Up});
    Step();
    EXPECT_TRUE(Input::Pressed(Key::Space));
    // The release is held back here and comes out with the next step.
    EXPECT_EQ(Input::PointerEvents().back().kind, PointerEvent::Kind::Down);
    Step();
    EXPECT_FALSE(Input::Held(Key::Space));
    EXPECT_EQ(Input::PointerEvents().back().kind, PointerEvent::Kind::Up);
}

}  // namespace
}  // namespace zentrix
