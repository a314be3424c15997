/*
 * Stages a drop from the plane in steps that other code drives: JumpFrom starts the glide,
 * TouchDown plays the landing, and the end of that animation hides the object and raises landed.
 */
#include "battle/support/parachute.h"

#include "battle/layers.h"
#include "engine/core/fields.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kGlideGravity = 0.3f;
constexpr Vec2 kHatch{0, -1.5f};

}  // namespace

void Parachute::ReadFields(Fields& fields) {
    picture_ = Object().Get<SkeletonAnimation>();
    fields.Require("rid", rid_);
    fields.Require("poitRayGround", poitRayGround_);
    fields.Require("radius", radius_);
    fields.Require("landing", landing_);
}

void Parachute::OnCreate() {
    picture_->complete.Connect(*this, [this](const Playback& entry) {
        // The object is already off when landed is raised, so a listener finds the picture gone.
        if (entry.animation != landing_) return;
        SetActive(false);
        landed.Raise();
    });
}

void Parachute::JumpFrom(Vec2 plane) {
    rid_->gravityScale = kGlideGravity;
    rid_->SetPosition(plane + kHatch);
    rid_->SetActive(true);
    // The glide begins with the leap from the hatch, and the hero has been waiting out of view.
    picture_->SetAnimation(0, picture_->Current(0), false);
}

bool Parachute::ProbeGround() const {
    return Physics::OverlapCircle(poitRayGround_->Position(), radius_, kGroundLayers);
}

void Parachute::TouchDown() {
    // Only the first call counts: touchedDown_ is never cleared, so repeated calls on the ground
    // don't restart the landing.
    if (std::exchange(touchedDown_, true)) return;
    picture_->SetAnimation(0, landing_, false);
    rid_->gravityScale = 1;
}

}  // namespace zentrix
