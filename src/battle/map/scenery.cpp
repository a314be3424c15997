/*
 * Moves the background layers with the camera and switches off scenery that is out of view. The
 * parallax and scrolling parts set positions from the camera's, while AutoEnableSprite compares
 * stored rectangles and effect positions with the view. Without a main camera the steps that
 * depend on it are skipped.
 */
#include "battle/map/scenery.h"

#include "engine/core/scene_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"

namespace zentrix {
namespace {

constexpr float kEffectMargin = 3;

}  // namespace

// With a length of 20, a share of 0.5 and the camera at 50, the layer lags by 25. One whole length
// moves startpos_ from 0 to 20 and puts the layer at 45, less than a length from the camera.
void ParallaxScrolling::OnFrame(float) {
    if (!Camera::main) return;
    const Vec2 camera = Camera::main->Position();
    // Whole lengths at a time, so that the layer is in place at once after a cut of the camera.
    if (length > 0) startpos_.x += length * std::trunc((camera.x * (1 - parallaxEffect) - startpos_.x) / length);
    SetPosition(startpos_ + camera * Vec2{parallaxEffect, climbEffect});
}

void ScrollBackground::OnFrame(float deltaTime) {
    render->Object().localPosition.x = -deltaTime * speed * render->WorldBounds().Width();
}

// Follows the camera sideways only and keeps its own height.
void ScrollBackground::OnAfterFrame(float) {
    if (Camera::main) SetPosition({Camera::main->Position().x, Position().y});
}

void AutoEnableSprite::OnAuthoringCheck() {
    particles_ = Object().GetAllBelow<EnvirontmentEffect>();
    listSprite_.clear();
    // Without this control the list stays empty and the sprites are left alone, but the effects
    // are still switched.
    if (!canControlSpriteVisible) return;
    for (SpriteRenderer* sprite : Object().GetAllBelow<SpriteRenderer>())
        listSprite_.push_back({sprite, sprite->WorldBounds()});
}

void AutoEnableSprite::OnFrame(float) {
    if (!Camera::main) return;
    const Camera& camera = *Camera::main;
    for (EnvirontmentEffect* effect : particles_) {
        // Judged by horizontal distance alone: with an orthographicSize of 5, an effect runs up to
        // 8 units away.
        effect->SetActive(std::abs(effect->Position().x - camera.Position().x) <=
                          camera.orthographicSize + kEffectMargin);
    }
    for (auto& [sprite, bounds] : listSprite_) {
        // The handle is empty once its sprite is gone, so the entry is passed over.
        if (!sprite) continue;
        if (canMove && sprite->sprite) bounds = sprite->WorldBounds();
        sprite->SetVisible(bounds.Overlaps(camera.ViewRect()));
    }
}

}  // namespace zentrix
