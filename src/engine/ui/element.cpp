/*
 * Reads and writes the size on the object's UiRect; reading without one gives zero, writing adds
 * one.
 */
#include "engine/ui/element.h"

#include "engine/core/scene_object.h"

namespace zentrix {

Vec2 UiElement::Size() const {
    const auto* rect = Object().Get<UiRect>();
    return rect ? rect->size : Vec2{};
}

void UiElement::SetSize(Vec2 size) {
    auto* rect = Object().Get<UiRect>();
    (rect ? *rect : Object().Add<UiRect>()).size = size;
}

}  // namespace zentrix
