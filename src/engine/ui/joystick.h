#pragma once

#include "engine/ui/element.h"

namespace zentrix {

// A stick that follows the finger that came down in its rectangle, wherever that goes. It is centred on its object.
class Joystick : public UiElement {
public:
    float radius = 70;            // Of full deflection.
    SceneObject* knob = nullptr;  // A child.

    // Each from -1 to 1, up being positive.
    float Horizontal() const { return Axes().x; }
    float Vertical() const { return Axes().y; }
    // From 0 to 1.
    float Distance() const { return std::min(Axes().Length(), 1.0f); }
    bool IsTouched() const { return finger_ || pushed_ != Vec2{}; }

    // Deflects it in a finger's place, as keys do, until it is pushed by zero. A finger comes first.
    void Push(Vec2 axes) { pushed_ = Limited(axes); }

    void OnSwitchedOff() override;
    void Arrange() override;
    std::optional<Rect> PointerArea(const UiState& state) const override { return state.Box(); }
    void OnPointerDown(Vec2 point) override { OnPointerMove(point); }
    void OnPointerMove(Vec2 point) override { finger_ = Limited(point / radius); }
    void OnPointerUp(bool /*completed*/) override { finger_.reset(); }

private:
    static Vec2 Limited(Vec2 axes) { return axes.Length() > 1 ? axes.Normalized() : axes; }
    Vec2 Axes() const { return finger_.value_or(pushed_); }

    std::optional<Vec2> finger_;
    Vec2 pushed_;
};

}  // namespace zentrix
