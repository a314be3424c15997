#pragma once

#include "engine/ui/particle_view.h"

namespace zentrix {

// The longest that a burst lasts.
inline constexpr float kSparkleSeconds = 0.7f;

// A burst of stars for a happy moment. It waits for Play().
ParticleView& AddSparkles(SceneObject& parent, Vec2 at, std::string_view sprite = "star_on");

}  // namespace zentrix
