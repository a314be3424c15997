/*
 * Measures, splits and clips outlines given as corner lists whose last point joins the first.
 * Triangulate turns its copy counter-clockwise by SignedArea and then cuts off corners that IsEar
 * accepts. ClipToBox runs ClipToSide once for each side of the box.
 */
#include "engine/core/polygon.h"

namespace zentrix {
namespace {

bool IsEar(const std::array<Vec2, 3>& ear, const std::vector<Vec2>& outline) {
    const auto covers = [&ear](Vec2 point) {
        const auto [a, b, c] = ear;
        // Skips the ear's own corners, and other points of the outline at the same place.
        if (point == a || point == b || point == c) return false;
        return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
    };
    // A positive area demands a convex corner; flat and inward ones are refused.
    return SignedArea(ear) > 0 && std::ranges::none_of(outline, covers);
}

// Keeps the side of a line on which Dot(point, normal) is at most `limit`.
std::vector<Vec2> ClipToSide(const std::vector<Vec2>& convex, Vec2 normal, float limit) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < convex.size(); ++i) {
        const Vec2 from = convex[i], to = convex[(i + 1) % convex.size()];
        const float fromBeyond = Dot(from, normal) - limit, toBeyond = Dot(to, normal) - limit;
        if (fromBeyond <= 0) kept.push_back(from);
        // Both ends on one side, or an end exactly on the line, need no crossing point. With limit
        // 1 along x, an edge from x = 0 to x = 4 gives -1 and 3, so the cut lies a quarter of the
        // way, at x = 1.
        if (fromBeyond * toBeyond >= 0) continue;
        // Always from the inside out, so that two triangles that share the edge get the very same point.
        kept.push_back(fromBeyond < 0 ? Lerp(from, to, fromBeyond / (fromBeyond - toBeyond))
                                      : Lerp(to, from, toBeyond / (toBeyond - fromBeyond)));
    }
    return kept;
}

}  // namespace

// Sums a fan of triangles from the first corner; counter-clockwise is positive, and fewer than
// three points give zero.
float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

bool Encloses(std::span<const Vec2> outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Counts the edges crossed to the right of the point. The uneven comparison takes a corner
        // at the point's height as below it, so two edges meeting there are not miscounted, and
        // level edges drop out before the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

std::vector<std::array<Vec2, 3>> Triangulate(std::span<const Vec2> outline) {
    std::vector<Vec2> rest(outline.begin(), outline.end());
    if (SignedArea(rest) < 0) std::ranges::reverse(rest);
    std::vector<std::array<Vec2, 3>> triangles;
    // Cuts off one ear after another, until a whole round of the corners finds none.
    for (std::size_t i = 0, misses = 0; rest.size() >= 3 && misses < rest.size(); i = (i + 1) % rest.size()) {
        const std::array ear{rest[(i + rest.size() - 1) % rest.size()], rest[i], rest[(i + 1) % rest.size()]};
        ++misses;
        if (!IsEar(ear, rest)) continue;
        triangles.push_back(ear);
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        // The cut changes the neighbouring corners, so ones refused before get another try.
        misses = 0;
    }
    return triangles;
}

std::vector<Vec2> ClipToBox(std::span<const Vec2> convex, const Rect& box) {
    std::vector<Vec2> kept(convex.begin(), convex.end());
    // The lower bound is the same test with signs turned: x >= min.x is -x <= -min.x.
    kept = ClipToSide(ClipToSide(kept, {1, 0}, box.max.x), {-1, 0}, -box.min.x);
    return ClipToSide(ClipToSide(kept, {0, 1}, box.max.y), {0, -1}, -box.min.y);
}

}  // namespace zentrix
