#pragma once

#include <optional>

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/tinted.h"

namespace zentrix {

// One sprite in the world, with its pivot at the object.
class SpriteRenderer : public Drawable, public Tinted {
public:
    const Sprite* sprite = nullptr;
    float flash = 0;
    bool flipX = false;
    bool additive = false;
    // In world units: stretches or nine-slices the sprite about its pivot.
    std::optional<Vec2> size;

    Rect WorldBounds() const override;
    void Draw(Renderer& renderer) override;
    void ReadFields(Fields& fields) override;

private:
    Rect Area() const;
    Affine ArtToWorld() const;
};

}  // namespace zentrix
