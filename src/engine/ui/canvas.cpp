/*
 * Registers canvases with the UI system; groups and masks narrow the state handed to them.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/ui_system.h"

namespace zentrix {

void Canvas::OnCreate() {
    UiSystem::Get().AddCanvas(*this);
}

void CanvasGroup::Affect(UiState& state) const {
    state.tint = state.tint * color;
    state.takesInput &= blocksInput;
}

void Mask::Affect(UiState& state) const {
    const Rect own = state.toScreen.Bounds(state.Box());
    const Rect outer = state.clip.value_or(own);
    const Vec2 min{std::max(own.min.x, outer.min.x), std::max(own.min.y, outer.min.y)};
    const Vec2 max{std::min(own.max.x, outer.max.x), std::min(own.max.y, outer.max.y)};
    // Without overlap max is raised to min: x spans 0..10 and 20..30 give an empty 20..20, not an
    // inverted one.
    state.clip = Rect{min, {std::max(min.x, max.x), std::max(min.y, max.y)}};
}

}  // namespace zentrix
