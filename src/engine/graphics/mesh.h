#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/renderer.h"

namespace zentrix {

// Textured shapes that are built once, in the object's own space, and drawn in the order of their adding. Only those in
// view are drawn, so one mesh may span a whole map.
class Mesh : public Drawable {
public:
    Blend blend = Blend::Alpha;

    // `sway` is how far the wind moves the sprite's end that is farthest above or below its pivot.
    void AddSprite(const Sprite& sprite, const Affine& place, Color tint = {}, float sway = 0);
    // Fills a simple polygon with a repeated sprite. Tiles are aligned to the origin, so that polygons fit together.
    void AddPolygon(const Sprite& tile, std::span<const Vec2> outline, Color tint = {});

    struct Strip {
        Vec2 from{};
        Vec2 to{};
        // What one world unit of the sprite's height becomes. Its width is measured square to this.
        Vec2 up{0, 1};
        // Where in the endless row of tiles the strip starts, in world units.
        float offset = 0;
        Color fromTint{};
        Color toTint{};
        // How far the wind moves the strip's top edge.
        Vec2 sway{};
    };
    // Repeats a sprite along a segment, with the height of its pivot on the segment.
    void AddStrip(const Sprite& tile, const Strip& strip);
    // Plain colour, blended from the bottom of `area` to its top.
    void AddGradient(const Rect& area, Color bottom, Color top);

    Rect WorldBounds() const override;
    void Draw(Renderer& renderer) override;

private:
    // A convex polygon whose corners follow each other in the lists below.
    struct Face {
        Texture* texture;
        Rect bounds;
        std::size_t first;
        std::size_t count;
    };

    // How a corner moves with the wind: as the wind at one or two places, each with its own reach.
    struct Sway {
        std::array<Vec2, 2> reach{};
        std::array<float, 2> at{};  // Where along x the wind is taken.
    };

    // Each corner takes the wind where it is.
    void AddFace(Texture* texture, std::span<const Vertex> corners, std::span<const Vec2> sways = {});
    void AddFace(Texture* texture, std::span<const Vertex> corners, std::span<const Sway> sways);
    // Its shapes move as its picture would: each point as the corners of the quad that it would lie in.
    void AddPlain(const Sprite& sprite, const Affine& place, Color tint, float sway);

    std::vector<Face> faces_;
    std::vector<Vertex> corners_;
    std::vector<Sway> sways_;
    Rect bounds_ = kNowhere;
};

}  // namespace zentrix
