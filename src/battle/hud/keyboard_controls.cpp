#include "battle/hud/keyboard_controls.h"

#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/hud/ui_panel.h"
#include "battle/settings/popup_setting.h"
#include "data/data_param.h"
#include "engine/platform/input.h"
#include "engine/ui/joystick.h"

namespace zentrix {
namespace {

// Straight down does not crouch, so the down key leans to one side.
constexpr Vec2 kCrouch{0.45f, -0.9f};

}  // namespace

void KeyboardControls::OnFixedStep(float /*deltaTime*/) {
    GameController::instance->joystickMove->Push(ArrowAxes());

    // Whoever came to the first map with the mouse has yet to learn that there are keys.
    const bool introducing = DataParam::indexStage == 0 && DataParam::indexMap == 0;
    hints_.SetActive(Input::LastWasKeyboard() || introducing);
}

void KeyboardControls::OnFrame(float deltaTime) {
    if (!Input::Pressed(Key::Escape)) return;
    const bool paused = deltaTime == 0;
    paused ? PopupSetting::Instance->HideSetting() : GameController::instance->uiPanel->BtnBack();
}

Vec2 KeyboardControls::ArrowAxes() {
    const bool left = Input::Held(Key::Left), right = Input::Held(Key::Right);
    // With both held, the later one wins.
    if (Input::Pressed(Key::Left) || (left && !right)) lastSide_ = -1;
    if (Input::Pressed(Key::Right) || (right && !left)) lastSide_ = 1;
    if (!Input::Held(Key::Down)) return {left || right ? lastSide_ : 0, 0};

    const float facing = PlayerController::instance->FlipX() ? -1 : 1;
    return {kCrouch.x * (left || right ? lastSide_ : facing), kCrouch.y};
}

}  // namespace zentrix
