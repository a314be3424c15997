/*
 * Works out a steady position each frame, opening the right boundary for zones and damping toward
 * the target, and adds the shake only when placing the object. The last placed position is
 * remembered, so any other position found on the next frame counts as a move by hand. Zones and
 * the rail take effect only once Follow has collected them.
 */
#include "engine/graphics/camera_rig.h"

#include "engine/core/fields.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"

namespace zentrix {
namespace {

constexpr float kHalfWidth = Camera::kStandardSize * Camera::kAspect;
constexpr float kBoundarySpeed = 30;

}  // namespace

void CameraZone::ReadFields(Fields& fields) {
    fields.Require("RightBoundary", RightBoundary);
}

float CameraRail::HeightAt(float x) const {
    // Finds the first point right of x, so the divisor below is above zero. Points (0, 2) and (10,
    // 4) give 2.5 at x = 2.5; outside them the height stays level. With no points, at(0) throws.
    const auto next = std::ranges::upper_bound(points, x, {}, &Vec2::x);
    if (next == points.begin()) return points.at(0).y;
    const Vec2 from = *(next - 1);
    return next == points.end() ? from.y : Lerp(from.y, next->y, (x - from.x) / (next->x - from.x));
}

void CameraRig::ShakePreset::ReadFields(Fields& fields) {
    fields.Require("seconds", seconds);
    fields.Require("amplitude", amplitude);
    fields.Read("frequency", frequency);
}

void CameraRig::ReadFields(Fields& fields) {
    fields.Read("lead", lead_);
    fields.Read("headroom", headroom_);
    fields.Read("smoothTime", smoothTime_);
    fields.Read("shakes", shakes_);
}

void CameraRig::Follow(SceneObject& target) {
    target_ = &target;
    placed_ = steady_ = Position();
    restHeight_ = steady_.y;

    const auto rails = World::FindAll<CameraRail>();
    rail_ = rails.empty() ? nullptr : rails.front();
    auto zones = World::FindAll<CameraZone>();
    // Sorted from right to left, so the next zone to reach is at the back, where EnterZones pops
    // one a frame.
    std::ranges::sort(zones, {}, [](const CameraZone* zone) { return -zone->Position().x; });
    zonesAhead_.assign(zones.begin(), zones.end());
}

void CameraRig::Shake(int preset) {
    const ShakePreset& next = shakes_.at(static_cast<std::size_t>(preset));
    // With 0.5 seconds left, a preset of 0.3 is ignored, while one of 0.5 or more replaces the
    // current shake.
    if (!IsOn() || next.seconds < shakeLeft_) return;
    shake_ = next;
    shakeLeft_ = next.seconds;
}

float CameraRig::FreeRightEdge() const {
    return (target_ ? target_->Position().x + lead_ : steady_.x) + kHalfWidth;
}

void CameraRig::OnAfterFrame(float deltaTime) {
    if (Position() != placed_) {
        steady_ = Position();
        velocity_ = {};
    }
    if (target_) {
        EnterZones(deltaTime);
        Approach(deltaTime);
    }
    Place(steady_ + ShakeOffset(deltaTime));
}

void CameraRig::OnSwitchedOff() {
    if (IsShaking() && Position() == placed_) Place(steady_);
    shakeLeft_ = 0;
}

void CameraRig::EnterZones(float deltaTime) {
    if (!zonesAhead_.empty() && target_->Position().x >= zonesAhead_.back()->Position().x) {
        openingTo_ = zonesAhead_.back();
        zonesAhead_.pop_back();
        zoneEntered.Raise(*openingTo_);
    }
    if (!openingTo_) return;
    const float edge = openingTo_->RightEdge();
    // Opening from 25 to 40 takes half a second, but a boundary already beyond the edge snaps back
    // to it at once.
    rightBoundary = std::min(rightBoundary + kBoundarySpeed * deltaTime, edge);
    if (rightBoundary == edge) openingTo_ = nullptr;
}

void CameraRig::Approach(float deltaTime) {
    const Vec2 target = target_->Position();
    const float rest = rail_ ? rail_->HeightAt(target.x) : restHeight_;
    // With a rest height of 0 and headroom 2.2, a target at height 3 lifts the goal to 0.8.
    const Vec2 goal{KeptInside(target.x + lead_), std::max(rest, target.y - headroom_)};
    steady_.x = KeptInside(SmoothDamp(steady_.x, goal.x, velocity_.x, smoothTime_.x, deltaTime));
    steady_.y = SmoothDamp(steady_.y, goal.y, velocity_.y, smoothTime_.y, deltaTime);
}

float CameraRig::KeptInside(float x) const {
    // The right boundary wins where the two are closer together than the view is wide.
    return std::min(std::max(x, leftBoundary + kHalfWidth), rightBoundary - kHalfWidth);
}

Vec2 CameraRig::ShakeOffset(float deltaTime) {
    shakeLeft_ = std::max(shakeLeft_ - deltaTime, 0.0f);
    // Also keeps a preset of 0 seconds from the division below.
    if (!IsShaking()) return {};
    const float phase = (shake_.seconds - shakeLeft_) * shake_.frequency * 2 * kPi;
    // The two axes swing out of step, which reads as a rattle rather than a slide.
    return shake_.amplitude * Vec2{std::sin(phase * 0.73f), std::cos(phase)} * (shakeLeft_ / shake_.seconds);
}

void CameraRig::Place(Vec2 position) {
    SetPosition(position);
    placed_ = Position();
}

}  // namespace zentrix
