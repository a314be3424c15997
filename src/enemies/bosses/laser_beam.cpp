/*
 * Measures the distance to the floor with a ray each frame and fits the beam's parts to it.
 */
#include "enemies/bosses/laser_beam.h"

#include "battle/layers.h"
#include "engine/core/fields.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kReach = 12;

}  // namespace

void LaserBeam::ReadFields(Fields& fields) {
    fields.Require("shaft", shaft_);
    fields.Require("impact", impact_);
}

void LaserBeam::OnAfterFrame(float) {
    const RaycastHit floor = Physics::Raycast(Position(), -Object().Up(), kReach, {Layer::Ground, Layer::PlainGround});
    // A floor 5 units away gives a shaft of 5 and an impact at -5; with none in reach the beam is
    // 12 long.
    const float length = floor ? floor.distance : kReach;
    shaft_->localScale.y = length;
    impact_->localPosition.y = -length;
    impact_->SetRotation(0);
}

}  // namespace zentrix
