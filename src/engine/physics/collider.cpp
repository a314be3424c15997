/*
 * Keeps an area as points and a radius in its object's own space and turns it into world space on
 * demand. Each setter ends in SetOutline, which marks both the world-space copy and the Box2D
 * fixture as stale; Place rebuilds the copy when it is next asked for, and the solver the fixture
 * in its next step. Switching on looks up the body before the collider is entered with Physics.
 */
#include "engine/physics/collider.h"

#include "engine/core/assets.h"
#include "engine/core/fields.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

// The solver cannot tell corners apart that are nearer than this.
constexpr float kShortestEdge = 0.01f;

}  // namespace

void Collider::SetBox(Vec2 size, Vec2 offset) {
    const Rect box = Rect::Around(offset, size);
    points_.assign({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}});
    SetOutline(true, 0);
    // SetOutline has just derived both from the corners; the given values replace them, free of
    // rounding.
    size_ = size;
    offset_ = offset;
}

void Collider::SetCircle(float radius, Vec2 offset) {
    points_.assign({offset});
    SetOutline(true, radius);
}

void Collider::SetPolygon(std::vector<Vec2> points) {
    const auto same = [](Vec2 a, Vec2 b) { return Distance(a, b) < kShortestEdge; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    // Thrown before points_ is touched, so a bad outline leaves the old one in force. Corners
    // 0.005 apart count as one here.
    if (points.size() < 3) throw ContentError(Object().name + ": a polygon needs three corners");
    points_ = std::move(points);
    SetOutline(false, 0);
}

void Collider::SetOutline(bool convex, float radius) {
    convex_ = convex;
    radius_ = radius;
    const Rect extent = BoundsOf({points_, radius});
    size_ = extent.Size();
    offset_ = extent.Center();
    placed_.clear();
    reshaped_ = true;
}

Rect Collider::Bounds() {
    Place();
    return bounds_;
}

void Collider::Place() {
    const Affine placement = Object().LocalToWorld();
    // An equal placement is not enough: SetOutline empties placed_ to force a rebuild for an
    // object that has not moved.
    if (placement == placement_ && !placed_.empty()) return;
    placement_ = placement;
    placed_.clear();
    for (const Vec2 point : points_) placed_.push_back(placement.Apply(point));
    // Mirroring turns the corners clockwise, but a Shape has them counter-clockwise.
    if (SignedArea(placed_) < 0) std::ranges::reverse(placed_);
    // A circle stays a circle under uneven scale: radius 0.3 scaled by 2 and 1 becomes 0.6.
    placedRadius_ = radius_ * std::max(placement.xAxis.Length(), placement.yAxis.Length());
    bounds_ = BoundsOf(Placed());
}

void Collider::ReadFields(Fields& fields) {
    fields.Read("trigger", isTrigger);
    fields.Read("oneWay", oneWay);
    fields.Read("friction", friction);
    fields.Read("bounce", bounce);
    // A polygon wins over a circle and a circle over a box. A polygon takes no offset.
    if (fields.Has("polygon")) {
        SetPolygon(fields.Get<std::vector<Vec2>>("polygon"));
    } else if (fields.Has("circle")) {
        SetCircle(fields.Get<float>("circle"), fields.Get("offset", Vec2{}));
    } else {
        SetBox(fields.Get<Vec2>("box"), fields.Get("offset", Vec2{}));
    }
}

void Collider::FindBody() {
    body_ = Object().GetInParents<Rigidbody>();
}

void Collider::OnSwitchedOn() {
    FindBody();
    Physics::Get().Add(*this);
}

void Collider::OnSwitchedOff() {
    if (Physics* physics = Physics::Find()) physics->Remove(*this);
}

}  // namespace zentrix
