/*
 * Sets up a burst of 36 sparks that start together and mix the given sprite with the plain spark.
 */
#include "menus/popups/sparkles.h"

#include "engine/graphics/sprite_library.h"
#include "widgets/widgets.h"

namespace zentrix {

ParticleView& AddSparkles(SceneObject& parent, Vec2 at, std::string_view sprite) {
    auto& view = AddNode(parent, "Sparkles", {at.x, at.y}).Add<ParticleView>();
    ParticleEmitter& emitter = view.emitter;
    emitter.sprites = {&Sprites().Get(KitSprite(sprite)), &Sprites().Get(KitSprite("spark"))};
    emitter.burst = 36;
    emitter.duration = 0;
    // The upper bound has to stay kSparkleSeconds, because the reward panel checks its timing
    // against that constant.
    emitter.life = {0.45f, kSparkleSeconds};
    emitter.speed = {4, 13};
    emitter.size = {0.35f, 0.8f};
    emitter.spin = {-360, 360};
    emitter.drag = 3;
    emitter.gravity = 4;
    emitter.sizeOverLife = {0.6f, 1, 1, 0};
    return view;
}

}  // namespace zentrix
