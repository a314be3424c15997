#include "engine/graphics/world_text.h"

#include "engine/core/fields.h"
#include "engine/graphics/renderer.h"

namespace zentrix {

void WorldText::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    fields.Read("size", size);
    fields.Read("color", color);
    SetText(fields.Get<std::string>("text", ""));
}

Rect WorldText::WorldBounds() const {
    // No character is wider than an em, so this holds before the text has been laid out.
    const Vec2 most{size * static_cast<float>(block_.Plain().size()), size};
    return (Object().LocalToWorld() * kArtToWorld).Bounds(Rect::Around({}, most));
}

void WorldText::Draw(Renderer& renderer) {
    block_.Arrange({.size = size, .outlined = true}, {});
    block_.Draw(renderer, Object().LocalToWorld() * kArtToWorld, color, {});
}

}  // namespace zentrix
