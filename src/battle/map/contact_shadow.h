#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace zentrix {

// A soft shadow on the ground below its object, which shrinks and fades as the object rises.
// Template fields: "width", and "offset" from the object's origin to its soles.
class ContactShadow : public Drawable {
public:
    ContactShadow();

    Rect WorldBounds() const override;
    void Draw(Renderer& renderer) override;
    void ReadFields(Fields& fields) override;

private:
    Vec2 Soles() const;

    const Sprite* sprite_;
    float width_ = 1.1f;
    Vec2 offset_;
};

}  // namespace zentrix
