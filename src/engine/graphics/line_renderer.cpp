/*
 * Turns a list of points into a ribbon of quads, one for each pair of neighbouring points. Both
 * the bounds and the corners go through WorldPoint, which applies the object's place when `local`
 * is set. The width is a length in the world that the object's scale does not touch.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/core/fields.h"
#include "engine/graphics/renderer.h"

namespace zentrix {

Vec2 LineRenderer::WorldPoint(std::size_t index) const {
    return local ? Object().LocalToWorld().Apply(points[index]) : points[index];
}

Rect LineRenderer::WorldBounds() const {
    if (points.size() < 2) return kNowhere;
    Rect bounds = kNowhere;
    for (std::size_t i = 0; i < points.size(); ++i) bounds = bounds.Including(WorldPoint(i));
    // Every corner lies width / 2 from its point, at bends too, so this much growth is enough.
    return bounds.Grown(width / 2);
}

void LineRenderer::Draw(Renderer& renderer) {
    const std::size_t last = points.size() - 1;
    // A point's two sides lie across the mean of the segments that meet there, so that bends show no gap.
    const auto side = [&](std::size_t i, float sign) {
        const Vec2 point = WorldPoint(i);
        // At either end one of the two differences is zero, so the direction comes from the one
        // segment there.
        const Vec2 before = (point - WorldPoint(i == 0 ? 0 : i - 1)).Normalized();
        const Vec2 along = (before + (WorldPoint(std::min(i + 1, last)) - point).Normalized()).Normalized();
        // Counts points, not length: the middle one of three is at 0.5 however near it is to an
        // end.
        const float t = static_cast<float>(i) / static_cast<float>(last);
        return Vertex{point + Vec2{-along.y, along.x} * (sign * width / 2),
                      sprite ? sprite->UvAt({t, (1 - sign) / 2}) : Vec2{}, Lerp(startColor, endColor, t)};
    };
    for (std::size_t i = 0; i < last; ++i) {
        renderer.DrawQuad(sprite ? sprite->texture : nullptr,
                          {side(i, 1), side(i + 1, 1), side(i + 1, -1), side(i, -1)},
                          {.blend = additive ? Blend::Additive : Blend::Alpha});
    }
}

void LineRenderer::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    fields.Read("points", points);
    fields.Read("local", local);
    fields.Read("width", width);
    fields.Read("startColor", startColor);
    fields.Read("endColor", endColor);
    fields.Read("sprite", sprite);
    fields.Read("additive", additive);
}

}  // namespace zentrix
