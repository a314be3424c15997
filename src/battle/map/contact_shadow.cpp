/*
 * Draws a shadow where a downward ray from the object's soles meets the ground. The ray is cast
 * anew in each Draw, and its length sets both size and opacity.
 */
#include "battle/map/contact_shadow.h"

#include "battle/layers.h"
#include "engine/core/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sorting_order.h"
#include "engine/graphics/sprite_library.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kReach = 4;
// The search starts a little above the soles, which may have sunk into the ground.
constexpr float kLift = 0.2f;

}  // namespace

ContactShadow::ContactShadow() : sprite_(&Sprites().Get("battle/ground/shadow")) {
    order = sorting_order::kContactShadows;
    reportsView = false;
}

void ContactShadow::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    fields.Read("width", width_);
    // A plain number sets just the height of the soles; otherwise the field is read as a vector.
    if (fields.Has("offset") && fields.Member("offset").IsNumber()) {
        fields.Read("offset", offset_.y);
    } else {
        fields.Read("offset", offset_);
    }
}

Vec2 ContactShadow::Soles() const {
    return Object().LocalToWorld().Apply(offset_);
}

Rect ContactShadow::WorldBounds() const {
    // Spans the whole reach below the soles, because the height of the ground is known only once
    // Draw has cast its ray.
    return Rect::Around(Soles() - Vec2{0, kReach / 2}, {width_, kReach});
}

void ContactShadow::Draw(Renderer& renderer) {
    const RaycastHit ground = Physics::Raycast(Soles() + Vec2{0, kLift}, {0, -1}, kReach, kGroundLayers);
    // No shadow if the ground is out of reach, or if the ray meets it at distance 0.
    if (!ground || ground.distance == 0) return;
    // Soles 0.8 above the ground give a distance of 1, so nearness is 0.75 and scale 0.875.
    const float nearness = 1 - ground.distance / kReach;
    const float scale = Lerp(0.5f, 1, nearness);
    // Dividing by the sprite's own width makes the shadow width_ wide at full scale, whatever the
    // size of the art.
    const Affine place = Affine::From(ground.point, 0, {scale * width_ / sprite_->WorldBox().Width(), scale});
    renderer.DrawSprite(*sprite_, place * kArtToWorld, {.tint = Color{}.WithAlpha(nearness)});
}

}  // namespace zentrix
