#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace zentrix {

// A ribbon through some points.
class LineRenderer : public Drawable {
public:
    // In the world, or with `local` in the object's own space.
    std::vector<Vec2> points;
    bool local = false;
    float width = 0.1f;
    Color startColor;
    Color endColor;
    // Stretched from end to end; without one the ribbon is plain colour.
    const Sprite* sprite = nullptr;
    bool additive = false;

    Rect WorldBounds() const override;
    void Draw(Renderer& renderer) override;
    void ReadFields(Fields& fields) override;

private:
    Vec2 WorldPoint(std::size_t index) const;
};

}  // namespace zentrix
