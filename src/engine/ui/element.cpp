#include "engine/ui/element.h"

#include "engine/core/scene_object.h"

namespace zentrix {

Vec2 UiElement::Size() const {
    const auto* rect = Object().Get<RectTransform>();
    return rect ? rect->size : Vec2{};
}

void UiElement::SetSize(Vec2 size) {
    auto* rect = Object().Get<RectTransform>();
    (rect ? *rect : Object().Add<RectTransform>()).size = size;
}

}  // namespace zentrix
