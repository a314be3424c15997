#pragma once

#include "engine/ui/canvas.h"

namespace zentrix {

// A window onto a taller grid, moved by dragging and by the wheel. A drag cancels the press under it.
class ScrollView : public Mask {
public:
    UiElement* content = nullptr;  // On a child.
    UiElement* thumb = nullptr;    // On a child, optional: shows which part is in view.

    // How far the content is moved up.
    float Offset() const { return offset_; }
    void ScrollTo(float offset);
    void ScrollBy(float distance) { ScrollTo(offset_ + distance); }

    void OnFrame(float deltaTime) override;
    void Arrange() override;
    std::optional<Rect> PointerArea(const UiState& state) const override { return state.Box(); }
    void OnPointerDown(Vec2 point) override;
    void OnPointerMove(Vec2 point) override;
    void OnPointerUp(bool /*completed*/) override { dragging_ = false; }

private:
    float Range() const;

    float offset_ = 0;
    float offsetLastFrame_ = 0;
    float velocity_ = 0;  // Units a frame.
    float pointerY_ = 0;
    bool dragging_ = false;
};

}  // namespace zentrix
