#pragma once

#include "engine/animation/skeleton_animation.h"
#include "engine/ui/element.h"

namespace zentrix {

// Shows a skeleton in the interface instead of the world, standing on this object's position at its battle size.
class SkeletonView : public UiElement {
public:
    explicit SkeletonView(SkeletonAnimation& shown) : skeleton(shown) { skeleton.SetVisible(false); }

    SkeletonAnimation& skeleton;

    void Draw(Renderer& renderer, const UiState& state) override {
        skeleton.DrawPose(renderer, state.ArtToScreen(), state.tint);
    }
};

}  // namespace zentrix
