/*
 * Turns points into a curve that is measured by travelled distance. SetPoints samples a
 * Catmull-Rom spline and stores the running length with each sample; PointAt searches these
 * lengths, interpolates between two samples and then applies the object's place.
 */
#include "engine/graphics/path.h"

#include "engine/core/fields.h"

namespace zentrix {
namespace {

constexpr int kSamplesPerSpan = 12;

// Runs from b to c; a and d are their neighbours.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

void Path::SetPoints(const std::vector<Vec2>& points) {
    samples_ = {{points.at(0)}};
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // An end point stands in for the neighbour that it lacks.
        const Vec2 before = points[i == 0 ? 0 : i - 1];
        const Vec2 after = points[std::min(i + 2, last)];
        // Starts at 1, as the point at t = 0 is there already. Three points make 1 + 2 * 12 = 25
        // samples.
        for (int step = 1; step <= kSamplesPerSpan; ++step) {
            const float t = static_cast<float>(step) / kSamplesPerSpan;
            const Vec2 point = CatmullRom(before, points[i], points[i + 1], after, t);
            samples_.push_back({point, Length() + Distance(samples_.back().point, point)});
        }
    }
}

void Path::ReadFields(Fields& fields) {
    const auto points = fields.Get<std::vector<Vec2>>("points");
    if (points.size() < 2) fields.Fail("a path needs two points");
    SetPoints(points);
}

Vec2 Path::PointAt(float distance) const {
    // Finds the first sample beyond `distance`. The one before it is not beyond, so the divisor
    // below is above zero even where samples coincide.
    const auto next = std::ranges::upper_bound(samples_, distance, {}, &Sample::distance);
    Vec2 point = samples_.front().point;
    if (next == samples_.end()) {
        point = samples_.back().point;
    } else if (next != samples_.begin()) {
        const Sample& from = *(next - 1);
        point = Lerp(from.point, next->point, (distance - from.distance) / (next->distance - from.distance));
    }
    // Distances are measured before this, so the object's scale does not change them.
    return Object().LocalToWorld().Apply(point);
}

}  // namespace zentrix
