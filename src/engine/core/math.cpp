/*
 * Computes placed bounds, inverse placements and stepwise approaches to a target.
 */
#include "engine/core/math.h"

namespace zentrix {

Rect Affine::Bounds(const Rect& r) const {
    const Vec2 first = Apply(r.min);
    // All four corners are needed, since a turned rectangle may reach furthest at any of them.
    return Rect{first, first}
        .Including(Apply(r.max))
        .Including(Apply({r.min.x, r.max.y}))
        .Including(Apply({r.max.x, r.min.y}));
}

Affine Affine::Inverse() const {
    const float determinant = Cross(xAxis, yAxis);
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Uses the inverse axes just computed, so that the old origin maps back to zero.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + std::copysign(maxStep, target - current);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    const float distance = Distance(current, target);
    // The zero test keeps the division below from 0 / 0 when maxStep is negative.
    if (distance <= maxStep || distance == 0) return target;
    return current + (target - current) * (maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    // The floor keeps the rate finite for a smooth time of zero.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    const float nextOffset = (offset + drift) * decay;
    // A sign change means the step passed the target, so it lands there and drops its velocity.
    if (offset * nextOffset <= 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - omega * drift) * decay;
    return target + nextOffset;
}

}  // namespace zentrix
