/*
 * Slides a child under the window by an offset that stays between 0 and Range. Drags set the
 * offset directly, OnFrame turns their pace into a glide, and Arrange places content and thumb
 * from it.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/core/scene_object.h"

namespace zentrix {
namespace {

constexpr float kGlide = 0.93f;  // The share of its speed that a thrown list keeps each frame.

}  // namespace

// Arranges the content first, because a Grid sets its height only then.
float ScrollView::Range() const {
    content->Arrange();
    return std::max(0.0f, content->Size().y - Size().y);
}

void ScrollView::ScrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, Range());
    velocity_ = 0;
}

void ScrollView::OnFrame(float) {
    if (dragging_) {
        // Goes halfway to the last frame's movement, so a single jerk doesn't set the whole throw.
        velocity_ = Lerp(velocity_, offset_ - offsetLastFrame_, 0.5f);
    } else if (std::abs(velocity_) > 0.1f) {
        offset_ = std::clamp(offset_ + velocity_, 0.0f, Range());
        velocity_ *= kGlide;
    }
    offsetLastFrame_ = offset_;
}

void ScrollView::Arrange() {
    const float range = Range();
    const float height = Size().y;
    offset_ = std::clamp(offset_, 0.0f, range);
    // Window 400, content 1000, offset 0: the content's middle lies at -300, so both tops meet at
    // 200.
    content->Object().localPosition.y = (height - content->Size().y) / 2 + offset_;
    if (!thumb) return;

    thumb->SetActive(range > 0);
    if (range == 0) return;
    const float length = height * height / (height + range);
    thumb->SetSize({thumb->Size().x, length});
    thumb->Object().localPosition.y = (height - length) * (0.5f - offset_ / range);
}

void ScrollView::OnPointerDown(Vec2 point) {
    dragging_ = true;
    velocity_ = 0;
    pointerY_ = point.y;
}

void ScrollView::OnPointerMove(Vec2 point) {
    offset_ = std::clamp(offset_ + point.y - std::exchange(pointerY_, point.y), 0.0f, Range());
}

}  // namespace zentrix
