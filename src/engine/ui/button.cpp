#include "engine/ui/button.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace zentrix {
namespace {

constexpr float kSmallestTarget = 64;  // A finger needs this much, however small the picture is.
constexpr float kPressedScale = 0.93f;
constexpr float kPressedShade = 0.86f;
constexpr float kRiseSeconds = 0.12f;

}  // namespace

void Button::OnSwitchedOff() {
    held_ = false;
    depth_ = 0;
}

void Button::OnFrame(float) {
    // In real time: buttons work while the game is paused.
    depth_ = IsHeld() && reacts ? 1 : MoveTowards(depth_, 0, Time::kFrame / kRiseSeconds);
}

void Button::Affect(UiState& state) const {
    state.tint = state.tint * (interactable ? tint : kGreyed);
    if (depth_ == 0) return;
    const float scale = Lerp(1, kPressedScale, depth_);
    const float shade = Lerp(1, kPressedShade, depth_);
    state.toScreen = state.toScreen * Affine::From({}, 0, {scale, scale});
    state.tint = state.tint * Color{shade, shade, shade, 1};
}

std::optional<Rect> Button::PointerArea(const UiState& state) const {
    const Vec2 size{std::max(state.size.x, kSmallestTarget), std::max(state.size.y, kSmallestTarget)};
    // The picture sinks, but the target must not slip from under the finger.
    return Rect::Around({}, size / Lerp(1, kPressedScale, depth_));
}

void Button::OnPointerDown(Vec2) {
    held_ = true;
    if (interactable && clickOnPress) Click();
}

void Button::OnPointerUp(bool completed) {
    if (std::exchange(held_, false) && completed && interactable && !clickOnPress) Click();
}

void Toggle::SetValue(bool value) {
    if (std::exchange(value_, value) != value) onValueChanged.Raise(value);
}

void Toggle::Arrange() {
    if (lookOn) lookOn->SetActive(value_);
    if (lookOff) lookOff->SetActive(!value_);
}

}  // namespace zentrix
