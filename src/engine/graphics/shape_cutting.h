#pragma once

// Cutting the shapes that the renderer draws to the parts of their textures that hold ink, and the plane geometry
// that it takes.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/renderer.h"

namespace zentrix::shape_cutting {

// How far the fourth corner of a quad may lie off the plane of the other three.
constexpr float kFlatQuadPixels = 0.01f;
constexpr float kFlatQuadColor = 0.002f;

// The area of a triangle that lies inside `bounds`.
inline double CoveredArea(std::array<Vec2, 3> corners, const Rect& bounds) {
    const Rect own = Rect{corners[0], corners[0]}.Including(corners[1]).Including(corners[2]);
    if (own.min.x >= bounds.min.x && own.min.y >= bounds.min.y && own.max.x <= bounds.max.x &&
        own.max.y <= bounds.max.y)
        return std::abs(Cross(corners[1] - corners[0], corners[2] - corners[0])) / 2;
    std::array<Vec2, 9> polygon{corners[0], corners[1], corners[2]}, next{};
    std::size_t count = 3;
    // Cuts the polygon by one edge of the bounds at a time.
    const auto cut = [&](auto inside, auto cross) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 a = polygon[i], b = polygon[(i + 1) % count];
            if (inside(a)) next[kept++] = a;
            if (inside(a) != inside(b)) next[kept++] = cross(a, b);
        }
        polygon = next;
        count = kept;
    };
    const auto atX = [](float x) {
        return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    const auto atY = [](float y) {
        return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    cut([&](Vec2 p) { return p.x >= bounds.min.x; }, atX(bounds.min.x));
    cut([&](Vec2 p) { return p.x <= bounds.max.x; }, atX(bounds.max.x));
    cut([&](Vec2 p) { return p.y >= bounds.min.y; }, atY(bounds.min.y));
    cut([&](Vec2 p) { return p.y <= bounds.max.y; }, atY(bounds.max.y));
    double area = 0;
    for (std::size_t i = 1; i + 1 < count; ++i) area += Cross(polygon[i] - polygon[0], polygon[i + 1] - polygon[0]);
    return std::abs(area) / 2;
}

constexpr Rect kNoArea{{1e30f, 1e30f}, {-1e30f, -1e30f}};

inline Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

inline bool IsEmpty(const Rect& rect) {
    return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y);
}

inline bool Holds(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// Four corners that run round a rectangle square to the axes.
inline bool IsBox(std::span<const Vertex> corners) {
    if (corners.size() != 4) return false;
    const auto x = [&](std::size_t i) { return corners[i].position.x; };
    const auto y = [&](std::size_t i) { return corners[i].position.y; };
    return (x(0) == x(3) && x(1) == x(2) && y(0) == y(1) && y(2) == y(3)) ||
           (x(0) == x(1) && x(2) == x(3) && y(0) == y(3) && y(1) == y(2));
}

// More than an edge in common.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.max.x > b.min.x && a.min.x < b.max.x && a.max.y > b.min.y && a.min.y < b.max.y;
}

inline Rect Union(const Rect& a, const Rect& b) {
    return a.Including(b.min).Including(b.max);
}

inline Rect BoundsOf(std::span<const Vertex> corners) {
    Rect bounds = kNoArea;
    for (const Vertex& corner : corners) bounds = bounds.Including(corner.position);
    return bounds;
}

inline float AreaOf(std::span<const Vertex> corners) {
    float twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
        twice += Cross(corners[i].position, corners[(i + 1) % corners.size()].position);
    return std::abs(twice) / 2;
}

// The position and colour at each point of the texture over a flat shape.
class UvMap {
public:
    // Nothing if the corners' texture coordinates lie on a line.
    static std::optional<UvMap> Through(const Vertex& a, const Vertex& b, const Vertex& c) {
        const Vec2 first = b.uv - a.uv, second = c.uv - a.uv;
        const float determinant = Cross(first, second);
        if (!(std::abs(determinant) > 1e-12f)) return std::nullopt;
        UvMap map;
        map.origin_ = a;
        const Values from = ValuesOf(a), toFirst = ValuesOf(b), toSecond = ValuesOf(c);
        for (std::size_t i = 0; i < from.size(); ++i) {
            // Written so that a quad that is square to the axes in both spaces gets exact zeros across.
            const float alongFirst = toFirst[i] - from[i], alongSecond = toSecond[i] - from[i];
            map.perU_[i] = (alongFirst * second.y - alongSecond * first.y) / determinant;
            map.perV_[i] = (alongSecond * first.x - alongFirst * second.x) / determinant;
        }
        return map;
    }

    // Whether x follows u alone, and y v alone.
    bool IsSquare() const { return perV_[0] == 0 && perU_[1] == 0; }

    Vertex At(Vec2 uv) const {
        const Vec2 step = uv - origin_.uv;
        Values values = ValuesOf(origin_);
        for (std::size_t i = 0; i < values.size(); ++i) values[i] += perU_[i] * step.x + perV_[i] * step.y;
        return {{values[0], values[1]}, uv, {values[2], values[3], values[4], values[5]}};
    }

private:
    using Values = std::array<float, 6>;
    static Values ValuesOf(const Vertex& vertex) {
        return {vertex.position.x, vertex.position.y, vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a};
    }

    Vertex origin_;
    Values perU_{};
    Values perV_{};
};

inline bool LiesOn(const UvMap& map, const Vertex& corner) {
    const Vertex expected = map.At(corner.uv);
    const Vec2 off = expected.position - corner.position;
    const Color& a = expected.color;
    const Color& b = corner.color;
    return std::abs(off.x) < kFlatQuadPixels && std::abs(off.y) < kFlatQuadPixels &&
           std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <
               kFlatQuadColor;
}

// A sprite's rectangle, square to the axes in both pixels and texels, as nearly all are: it is cut to the boxes of its
// texture's shape exactly, for a side shared by two pieces is one line of pixels, and its own sides keep their pixels.
class BoxCutter {
public:
    // Nothing unless the corners make such a rectangle.
    static std::optional<BoxCutter> Of(std::span<const Vertex> corners) {
        if (corners.size() != 4) return std::nullopt;
        const std::optional<UvMap> map = UvMap::Through(corners[0], corners[1], corners[2]);
        if (!map || !map->IsSquare() || !LiesOn(*map, corners[3])) return std::nullopt;
        BoxCutter cutter(*map);
        cutter.uv_ = {corners[0].uv, corners[0].uv};
        for (const Vertex& corner : corners) cutter.uv_ = cutter.uv_.Including(corner.uv);
        for (const Vertex& corner : corners) {
            const bool atMinU = corner.uv.x == cutter.uv_.min.x, atMinV = corner.uv.y == cutter.uv_.min.y;
            if (!atMinU && corner.uv.x != cutter.uv_.max.x) return std::nullopt;
            if (!atMinV && corner.uv.y != cutter.uv_.max.y) return std::nullopt;
            cutter.sideX_[atMinU ? 0 : 1] = corner.position.x;
            cutter.sideY_[atMinV ? 0 : 1] = corner.position.y;
        }
        return cutter;
    }

    const Rect& Uv() const { return uv_; }

    // The part of the rectangle inside `box`, which overlaps it; none where that is only a hair thick. A side of `box`
    // a hair from the rectangle's is taken as the rectangle's: a sliver between the two would own the pixels whose
    // centres the driver rounds onto the line, and fill them from beyond the sprite's edge.
    std::optional<std::array<Vertex, 4>> Piece(const Rect& box) const {
        const auto side = [](float at, float edge) { return std::abs(at - edge) < kUvHair ? edge : at; };
        const Rect cut{
            {side(std::max(box.min.x, uv_.min.x), uv_.min.x), side(std::max(box.min.y, uv_.min.y), uv_.min.y)},
            {side(std::min(box.max.x, uv_.max.x), uv_.max.x), side(std::min(box.max.y, uv_.max.y), uv_.max.y)}};
        if (cut.max.x - cut.min.x < kUvHair || cut.max.y - cut.min.y < kUvHair) return std::nullopt;
        const auto corner = [&](Vec2 uv) {
            Vertex vertex = map_.At(uv);
            if (uv.x == uv_.min.x || uv.x == uv_.max.x) vertex.position.x = sideX_[uv.x == uv_.min.x ? 0 : 1];
            if (uv.y == uv_.min.y || uv.y == uv_.max.y) vertex.position.y = sideY_[uv.y == uv_.min.y ? 0 : 1];
            return vertex;
        };
        return std::array{corner(cut.min), corner({cut.max.x, cut.min.y}), corner(cut.max),
                          corner({cut.min.x, cut.max.y})};
    }

private:
    // Far less than a texel of the largest page, and a few steps of a float's rounding.
    static constexpr float kUvHair = 1.0f / (1 << 20);

    explicit BoxCutter(const UvMap& map) : map_(map) {}

    UvMap map_;
    Rect uv_;
    // The pixels of the sides at the least and the greatest u, and v.
    std::array<float, 2> sideX_{};
    std::array<float, 2> sideY_{};
};

// A triangle cut to the boxes of its texture's shape. A point on one of its sides is taken between that side's ends,
// in the same order whichever triangle it belongs to, so that the two triangles of a quad meet as they did uncut;
// any other point follows from its texture coordinates, so that pieces side by side share their corners bit for bit.
class TriangleCutter {
public:
    static constexpr std::size_t kMostCorners = 7;

    static std::optional<TriangleCutter> Of(const std::array<Vertex, 3>& corners) {
        const std::optional<UvMap> map = UvMap::Through(corners[0], corners[1], corners[2]);
        if (!map) return std::nullopt;
        TriangleCutter cutter(*map, corners);
        cutter.uv_ = Rect{corners[0].uv, corners[0].uv}.Including(corners[1].uv).Including(corners[2].uv);
        return cutter;
    }

    const Rect& Uv() const { return uv_; }

    // Writes the part of the triangle inside `box` to `out` and returns its number of corners.
    std::size_t Piece(const Rect& box, std::array<Vertex, kMostCorners>& out) const {
        std::array<Point, kMostCorners> polygon, next;
        for (std::size_t i = 0; i < 3; ++i) polygon[i] = {corners_[i], SidesAt(i)};
        std::size_t count = 3;
        const auto cut = [&](int axis, float limit, bool keepAbove) {
            std::size_t kept = 0;
            const auto inside = [&](const Point& p) {
                const float at = axis == 0 ? p.vertex.uv.x : p.vertex.uv.y;
                return keepAbove ? at >= limit : at <= limit;
            };
            for (std::size_t i = 0; i < count; ++i) {
                const Point &a = polygon[i], &b = polygon[(i + 1) % count];
                if (inside(a)) next[kept++] = a;
                if (inside(a) != inside(b)) next[kept++] = Cross(a, b, axis, limit);
            }
            polygon = next;
            count = kept;
        };
        cut(0, box.min.x, true);
        cut(0, box.max.x, false);
        cut(1, box.min.y, true);
        cut(1, box.max.y, false);
        for (std::size_t i = 0; i < count; ++i) out[i] = polygon[i].vertex;
        return count;
    }

private:
    // A corner of a piece, with the triangle's sides it lies on, one bit each.
    struct Point {
        Vertex vertex;
        unsigned sides = 0;
    };

    TriangleCutter(const UvMap& map, const std::array<Vertex, 3>& corners) : map_(map), corners_(corners) {}

    // Side i runs from corner i to the next.
    static unsigned SidesAt(std::size_t corner) { return 1U << corner | 1U << ((corner + 2) % 3); }

    // Where the line from `a` to `b` crosses the line at `limit` of one texture coordinate.
    Point Cross(const Point& a, const Point& b, int axis, float limit) const {
        const auto coordinate = [axis](const Vertex& v) { return axis == 0 ? v.uv.x : v.uv.y; };
        if (const unsigned common = a.sides & b.sides; common != 0) {
            const std::size_t side = static_cast<std::size_t>(std::countr_zero(common));
            Vertex from = corners_[side], to = corners_[(side + 1) % 3];
            if (std::tie(to.uv.x, to.uv.y) < std::tie(from.uv.x, from.uv.y)) std::swap(from, to);
            const float t = (limit - coordinate(from)) / (coordinate(to) - coordinate(from));
            Vertex vertex{Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
            (axis == 0 ? vertex.uv.x : vertex.uv.y) = limit;
            return {vertex, 1U << side};
        }
        // Inside the triangle, the line runs along an earlier cut, square to the axes.
        Vec2 uv = a.vertex.uv;
        (axis == 0 ? uv.x : uv.y) = limit;
        return {map_.At(uv), 0};
    }

    UvMap map_;
    std::array<Vertex, 3> corners_;
    Rect uv_;
};

// The height of each row of a shape whose corners lie on two rows of texels, each at one height, as a swaying
// sprite's do: every point cut on one row of texels gets the same height, so that pieces above and below it meet.
class RowHeights {
public:
    static std::optional<RowHeights> Of(std::span<const Vertex> corners) {
        RowHeights rows;
        rows.top_ = rows.bottom_ = corners[0];
        for (const Vertex& corner : corners) {
            if (corner.uv.y < rows.top_.uv.y) rows.top_ = corner;
            if (corner.uv.y > rows.bottom_.uv.y) rows.bottom_ = corner;
        }
        if (!(rows.top_.uv.y < rows.bottom_.uv.y)) return std::nullopt;
        for (const Vertex& corner : corners) {
            const Vertex& row = corner.uv.y == rows.top_.uv.y ? rows.top_ : rows.bottom_;
            if (corner.uv.y != row.uv.y || corner.position.y != row.position.y) return std::nullopt;
        }
        return rows;
    }

    float At(float v) const {
        if (v == top_.uv.y) return top_.position.y;
        if (v == bottom_.uv.y) return bottom_.position.y;
        return Lerp(top_.position.y, bottom_.position.y, (v - top_.uv.y) / (bottom_.uv.y - top_.uv.y));
    }

private:
    Vertex top_, bottom_;
};

// Turns parts of a texture's shape into bands across it: between two neighbouring edges of parts, a box for each run
// of ink, parts that touch taken together. A box that continues one of the band above grows into it.
inline void MergeIntoBands(std::vector<Rect>& parts) {
    std::vector<float> edges;
    for (const Rect& part : parts) edges.insert(edges.end(), {part.min.y, part.max.y});
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::ranges::sort(parts, {}, [](const Rect& part) { return part.min.x; });
    std::vector<Rect> bands;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const std::size_t first = bands.size();
        for (const Rect& part : parts) {
            if (!(part.min.y < edges[i + 1] && part.max.y > edges[i])) continue;
            if (bands.size() > first && part.min.x <= bands.back().max.x) {
                bands.back().max.x = std::max(bands.back().max.x, part.max.x);
            } else {
                bands.push_back({{part.min.x, edges[i]}, {part.max.x, edges[i + 1]}});
            }
        }
        for (std::size_t k = first; k < bands.size();) {
            const auto grows =
                std::find_if(bands.begin(), bands.begin() + static_cast<std::ptrdiff_t>(first), [&](const Rect& box) {
                    return box.max.y == bands[k].min.y && box.min.x == bands[k].min.x && box.max.x == bands[k].max.x;
                });
            if (grows == bands.begin() + static_cast<std::ptrdiff_t>(first)) {
                ++k;
                continue;
            }
            grows->max.y = bands[k].max.y;
            bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    parts = std::move(bands);
}

}  // namespace zentrix::shape_cutting
