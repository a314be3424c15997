/*
 * Tests areas against each other and against line segments. Convex shapes go to Box2D's distance
 * function as point sets, and a moving one adds its corners' earlier places to the set, which
 * makes the hull of its whole way. Outlines that may bend inward are taken apart into edges, each
 * of them convex, so that Touch can call itself on the pieces.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include <array>
#include <cmath>

namespace zentrix {
namespace {

Vec2 CornerAfter(std::span<const Vec2> points, size_t index) {
    return points[(index + 1) % points.size()];
}

bool Contains(const Shape& shape, Vec2 point) {
    if (shape.points.size() == 1) return Distance(shape.points[0], point) <= shape.radius;
    return Encloses(shape.points, point);
}

// The convex hull of a box, a circle or an edge, together with the place it came from.
class Hull {
public:
    // The array holds four corners at two places, so a convex shape may have no more than four.
    // Their order does not matter to b2Distance.
    explicit Hull(const Shape& shape, Vec2 motion = {}) : radius_(shape.radius) {
        for (const Vec2 point : shape.points) {
            corners_[count_++] = {point.x, point.y};
            if (motion != Vec2{}) corners_[count_++] = {point.x - motion.x, point.y - motion.y};
        }
    }

    bool Touches(const Hull& other) const {
        b2DistanceInput input;
        input.proxyA.Set(corners_.data(), count_, radius_);
        input.proxyB.Set(other.corners_.data(), other.count_, other.radius_);
        input.transformA.SetIdentity();
        input.transformB.SetIdentity();
        input.useRadii = true;
        // Must start zeroed, since b2Distance reads its count as the size of an earlier result to
        // resume from.
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        return output.distance < kTouchingGap;
    }

private:
    static constexpr float kTouchingGap = 1e-4f;

    std::array<b2Vec2, 8> corners_;
    int count_ = 0;
    float radius_;
};

bool AnyEdgeTouches(const Shape& outline, const Shape& other, Vec2 motion) {
    for (size_t i = 0; i < outline.points.size(); ++i) {
        const std::array edge{outline.points[i], CornerAfter(outline.points, i)};
        // Seen from the outline, the other shape moves the opposite way, hence the minus sign.
        if (Touch(other, Shape{edge}, -motion)) return true;
    }
    return false;
}

std::optional<float> CircleEntry(Vec2 centre, float radius, Vec2 from, Vec2 path) {
    const Vec2 offset = from - centre;
    const float a = Dot(path, path);
    const float b = Dot(offset, path);
    const float discriminant = b * b - a * (Dot(offset, offset) - radius * radius);
    if (a == 0 || discriminant < 0) return std::nullopt;
    // The smaller root is the entry. Centre (5, 0), radius 1 and a path from (0, 0) to (10, 0)
    // give (50 - 10) / 100 = 0.4, so x = 4. A negative root means the circle lies behind the
    // start.
    const float fraction = (-b - std::sqrt(discriminant)) / a;
    if (fraction < 0 || fraction > 1) return std::nullopt;
    return fraction;
}

}  // namespace

Rect BoundsOf(const Shape& shape) {
    Rect bounds{shape.points[0], shape.points[0]};
    for (const Vec2 point : shape.points) bounds = bounds.Including(point);
    return bounds.Grown(shape.radius);
}

bool Touch(const Shape& a, const Shape& b, Vec2 motion) {
    if (a.convex && b.convex) return Hull(a, motion).Touches(Hull(b));
    if (a.convex) return Touch(b, a, -motion);
    // A shape wholly inside the outline touches no edge, hence the test of one point. If b is an
    // outline too, the next call splits it as well, and the recursion ends at edge against edge.
    return Contains(a, b.points[0]) || AnyEdgeTouches(a, b, motion);
}

std::optional<float> EntryFraction(const Shape& shape, Vec2 from, Vec2 to) {
    if (Contains(shape, from)) return 0.0f;
    const Vec2 path = to - from;
    if (shape.points.size() == 1) return CircleEntry(shape.points[0], shape.radius, from, path);
    std::optional<float> nearest;
    for (size_t i = 0; i < shape.points.size(); ++i) {
        const Vec2 toEdge = shape.points[i] - from;
        const Vec2 edge = CornerAfter(shape.points, i) - shape.points[i];
        const float crossing = Cross(path, edge);
        // Parallel to the edge, or a segment of no length; a corner in the way is still found
        // through the neighbouring edge.
        if (crossing == 0) continue;
        const float fraction = Cross(toEdge, edge) / crossing;
        const float alongEdge = Cross(toEdge, path) / crossing;
        // The limit starts at the segment's end and shrinks with each hit, which leaves the first
        // crossing.
        if (fraction >= 0 && fraction <= nearest.value_or(1) && alongEdge >= 0 && alongEdge <= 1) nearest = fraction;
    }
    return nearest;
}

}  // namespace zentrix
