/*
 * Pairs thirteen component types, eight from animation and graphics and five from the interface,
 * with the string names under which Templates registers them.
 */
#include "engine/platform/engine_components.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/templates.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_rig.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zentrix {

// Each name is a literal of its own, so renaming a class leaves its registered name as it was, and
// a new component needs its own line here.
void RegisterEngineComponents() {
    Templates::Register<Animator>("Animator");
    Templates::Register<Camera>("Camera");
    Templates::Register<CameraRig>("CameraRig");
    Templates::Register<LineRenderer>("LineRenderer");
    Templates::Register<ParticleSystem>("ParticleSystem");
    Templates::Register<SkeletonAnimation>("SkeletonAnimation");
    Templates::Register<SpriteRenderer>("SpriteRenderer");
    Templates::Register<WorldText>("WorldText");

    Templates::Register<Canvas>("Canvas");
    Templates::Register<CanvasGroup>("CanvasGroup");
    Templates::Register<Image>("Image");
    Templates::Register<UiRect>("UiRect");
    Templates::Register<Text>("Text");
}

}  // namespace zentrix
