#pragma once

#include "engine/core/component.h"

namespace zentrix {

// Shows the world around its object. Without a camera nothing of the world is drawn or in view.
class Camera : public Component {
public:
    static constexpr float kAspect = 16.0f / 9;
    static constexpr float kStandardSize = 5;

    // The camera that was switched on last.
    static inline Handle<Camera> main;

    // Half the view's height, in world units.
    float orthographicSize = kStandardSize;

    Vec2 HalfSize() const { return {orthographicSize * kAspect, orthographicSize}; }
    Rect ViewRect() const { return Rect::Around(Position(), HalfSize() * 2); }
    Affine WorldToInterface() const;

    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override { main = this; }
};

}  // namespace zentrix
