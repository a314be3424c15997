#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zentrix {

class Fields;
class Texture;

// The view in interface units, which are also the units that art is drawn in.
inline constexpr Vec2 kInterfaceSize{1280, 720};
inline constexpr float kArtPerWorldUnit = 72;
// From a sprite's own space (interface units, y down) to the world's (y up).
inline constexpr Affine kArtToWorld{{1 / kArtPerWorldUnit, 0}, {0, -1 / kArtPerWorldUnit}, {}};

struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool operator==(const Borders&) const = default;
};

// A sprite that is gradients alone, as convex shapes whose corners carry the colours. A software rasteriser fills
// them at a third of what texels cost, and they look the same as the picture on the page.
struct PlainShapes {
    struct Corner {
        Vec2 position;  // Around the pivot, in interface units, y down.
        Color color;
    };
    std::vector<Corner> corners;
    std::vector<std::uint32_t> ends;  // Where the corners of each shape end.

    // Calls `visit` with the corners of each shape in turn.
    template <class Visit>
    void ForEachShape(Visit&& visit) const {
        std::uint32_t first = 0;
        for (const std::uint32_t end : ends) {
            visit(std::span(corners).subspan(first, end - first));
            first = end;
        }
    }
};

// A part of an atlas page.
struct Sprite {
    Texture* texture = nullptr;
    Rect uv;
    Rect box;  // Around the pivot, in interface units, y down.
    Borders slice;
    // Opaque white all over: its tint alone looks the same.
    bool white = false;
    // Drawn so, where there is no flash, rather than from the page.
    const PlainShapes* plain = nullptr;

    Vec2 Size() const { return box.Size(); }
    // The box in world units, y up.
    Rect WorldBox() const { return kArtToWorld.Bounds(box); }
    // The texture coordinates of a point given in fractions of the sprite, from its top left.
    Vec2 UvAt(Vec2 fraction) const { return uv.min + uv.Size() * fraction; }
};

// Reads a sprite's name.
void ReadValue(Fields& field, const Sprite*& out);

}  // namespace zentrix
