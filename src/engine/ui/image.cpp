/*
 * Draws a sprite into the rectangle handed down in UiState, cut to a share of its width or to a
 * sector. Draw settles tint, size and share, then picks one of three ways to the renderer; the
 * sprite itself stays shared and unchanged.
 */
#include "engine/ui/image.h"

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_library.h"

namespace zentrix {
namespace {

// A fan round the middle in eighths of a turn, which end exactly at the rectangle's corners.
void DrawSector(Renderer& renderer, const Sprite& sprite, Vec2 size, float amount, const Affine& at, Color tint) {
    const auto vertex = [&](Vec2 unit) {
        return Vertex{at.Apply(unit * size / 2), sprite.uv.Center() + unit * sprite.uv.Size() / 2, tint};
    };
    // Dividing by the longer component pushes the ray out to the square's edge. Turn 0 gives (0,
    // -1), the top with y down; 0.125 gives the corner (1, -1).
    const auto rim = [&](float turn) {
        const Vec2 ray = Vec2::FromDegrees(turn * 360 - 90);
        return vertex(ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    for (float turn = 0; turn < amount; turn += 0.125f) {
        std::array triangle{vertex({}), rim(turn), rim(std::min(turn + 0.125f, amount))};
        renderer.DrawTriangles(sprite.texture, triangle);
    }
}

}  // namespace

void Image::SetSprite(std::string_view name) {
    sprite = name.empty() ? nullptr : &Sprites().Get(name);
}

void Image::Draw(Renderer& renderer, const UiState& state) {
    const float amount = Clamp01(fillAmount);
    const Paint paint{.tint = color * state.tint, .blend = additive ? Blend::Additive : Blend::Alpha};
    if (!sprite || !(amount > 0) || paint.tint.a <= 0) return;

    const Vec2 natural = sprite->Size();
    // The smaller ratio fits the whole picture: 200 x 100 in a rectangle of 100 x 100 scales by
    // 0.5 to 100 x 50.
    const Vec2 size = keepAspect ? natural * std::min(state.size.x / natural.x, state.size.y / natural.y) : state.size;
    const Affine at = state.ArtToScreen();
    if (fill == Fill::Radial) return DrawSector(renderer, *sprite, size, amount, at, paint.tint);

    // A sliced bar keeps both its rounded ends; any other picture is cut off.
    Rect shown = Rect::Around({}, size);
    shown.max.x = Lerp(shown.min.x, shown.max.x, amount);
    if (sprite->slice.left > 0) return renderer.DrawSliced(*sprite, shown, at, paint);
    // The copy's texture range shrinks by the same share as the rectangle, so the picture is cut
    // and not squeezed.
    Sprite cut = *sprite;
    cut.uv.max.x = Lerp(cut.uv.min.x, cut.uv.max.x, amount);
    renderer.DrawStretched(cut, shown, at, paint);
}

std::optional<Rect> Image::PointerArea(const UiState& state) const {
    return blocksInput ? std::optional(state.Box()) : std::nullopt;
}

}  // namespace zentrix
