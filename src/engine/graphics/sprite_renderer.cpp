/*
 * Draws one sprite at its object's place, with bounds and drawing built from the same area and
 * transform so that they agree.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/core/fields.h"
#include "engine/graphics/renderer.h"

namespace zentrix {

Rect SpriteRenderer::Area() const {
    if (!size) return sprite->box;
    // `size` is in world units: a box from -72 to 72 with a size of 1 shrinks by half, to -36 to
    // 36. Scaling about zero keeps the pivot in place.
    const Vec2 stretch = *size * Vec2{1 / sprite->box.Width(), 1 / sprite->box.Height()} * kArtPerWorldUnit;
    return {sprite->box.min * stretch, sprite->box.max * stretch};
}

Affine SpriteRenderer::ArtToWorld() const {
    Affine place = Object().LocalToWorld() * kArtToWorld;
    // Negating the finished x axis mirrors the sprite about its pivot, in its own space.
    if (flipX) place.xAxis = -place.xAxis;
    return place;
}

Rect SpriteRenderer::WorldBounds() const {
    return sprite ? ArtToWorld().Bounds(Area()) : kNowhere;
}

void SpriteRenderer::Draw(Renderer& renderer) {
    renderer.DrawSliced(*sprite, Area(), ArtToWorld(), {color, flash, additive ? Blend::Additive : Blend::Alpha});
}

void SpriteRenderer::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    fields.Read("sprite", sprite);
    fields.Read("color", color);
    fields.Read("flipX", flipX);
    fields.Read("additive", additive);
    fields.Read("size", size);
}

}  // namespace zentrix
