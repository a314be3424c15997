#pragma once

#include "engine/animation/skeleton_animation.h"
#include "engine/core/scene_object.h"

namespace zentrix {

// A hero in the interface, with the feet at `at`, looping one animation.
SkeletonAnimation& AddHeroPreview(SceneObject& parent, int hero, Vec2 at, float scale, std::string_view animation);

}  // namespace zentrix
