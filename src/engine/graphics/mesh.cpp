/*
 * Collects convex faces in flat lists and draws those in view, bent by the wind. The public adders
 * turn sprites, tiled polygons, strips and gradients into corners, and all end in the AddFace that
 * takes Sway, which keeps corners_ and sways_ index for index and widens the bounds. What is
 * stored lies in the mesh's own space and at rest; Draw works out the wind anew on copies and then
 * applies the object's place.
 */
#include "engine/graphics/mesh.h"

#include <stdexcept>

#include "engine/core/polygon.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"

namespace zentrix {
namespace {

// The wind is one wave that runs through the world.
constexpr float kWindRate = 1.6f;
constexpr float kWindWaveNumber = 0.9f;
// How much of a tile's area a polygon may leave out and still fill it whole.
constexpr float kWholeTile = 1e-4f;

}  // namespace

// A corner's whole reach goes to the first of its two winds, taken at its own x. The count is held
// to the size of `own`, so that a face with too many corners gets to the check in the other
// AddFace without a write past the array.
void Mesh::AddFace(Texture* texture, std::span<const Vertex> corners, std::span<const Vec2> sways) {
    std::array<Sway, Renderer::kMostCorners> own;
    const std::size_t count = std::min({sways.size(), corners.size(), own.size()});
    for (std::size_t i = 0; i < count; ++i) own[i] = {{sways[i], Vec2{}}, {corners[i].position.x, 0}};
    AddFace(texture, corners, std::span(own).first(count));
}

// The check comes before the lists are touched, so a refused face leaves the mesh as it was. Draw
// relies on this limit, since it places corners in an array of that size.
void Mesh::AddFace(Texture* texture, std::span<const Vertex> corners, std::span<const Sway> sways) {
    // A triangle cut by a box has seven at most.
    if (corners.size() > Renderer::kMostCorners) throw std::logic_error("a face of a mesh has too many corners");
    Face face{texture, kNowhere, corners_.size(), corners.size()};
    float reach = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners_.push_back(corners[i]);
        sways_.push_back(i < sways.size() ? sways[i] : Sway{});
        face.bounds = face.bounds.Including(corners[i].position);
        // Both winds can peak together, so their reaches add up: 0.3 and 0.1 make 0.4. Without
        // this growth a swaying face could be skipped while its moved corners are still in view.
        reach = std::max(reach, sways_.back().reach[0].Length() + sways_.back().reach[1].Length());
    }
    face.bounds = face.bounds.Grown(reach);
    bounds_ = bounds_.Including(face.bounds.min).Including(face.bounds.max);
    faces_.push_back(face);
}

void Mesh::AddSprite(const Sprite& sprite, const Affine& place, Color tint, float sway) {
    if (sprite.plain) return AddPlain(sprite, place, tint, sway);
    const auto corner = [&](Vec2 fraction) {
        return Vertex{(place * kArtToWorld).Apply(sprite.box.min + sprite.Size() * fraction), sprite.UvAt(fraction),
                      tint};
    };
    // The end farthest from the pivot sways.
    const bool standing = -sprite.box.min.y > sprite.box.max.y;
    // Art has y downward, so box.min.y is the top. A box from -30 to 10 stands and moves its top
    // corners; one from -5 to 40 hangs and moves its bottom ones. The shift is along the mesh's x
    // and is not turned by `place`.
    const Vec2 top{standing ? sway : 0, 0}, bottom{standing ? 0 : sway, 0};
    AddFace(sprite.texture, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
            std::array{top, top, bottom, bottom});
}

void Mesh::AddPlain(const Sprite& sprite, const Affine& place, Color tint, float sway) {
    const Affine toWorld = place * kArtToWorld;
    const Rect& box = sprite.box;
    // The picture's quad, as AddSprite makes it: its corners, how far each sways, and its two triangles.
    const std::array<Vec2, 4> quad{box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}};
    const bool standing = -box.min.y > box.max.y;
    const std::array<float, 4> reach{standing ? sway : 0, standing ? sway : 0, standing ? 0 : sway,
                                     standing ? 0 : sway};
    // Weighs the quad's corners as its triangle would: a point at across 0.75 and down 0.25 gets
    // 0.25, 0.5, 0.25 and 0. The wind is taken at the quad's corners and not at the point, so that
    // shape and picture bend alike. Two places are enough, as just the top or the bottom pair has
    // a reach.
    const auto swayAt = [&](Vec2 point) {
        const float across = Clamp01((point.x - box.min.x) / box.Width());
        const float down = Clamp01((point.y - box.min.y) / box.Height());
        // Above the diagonal from the top left, in the triangle of the top right corner; else in that of the bottom
        // left one.
        const std::array<float, 4> weight = across >= down ? std::array{1 - across, across - down, down, 0.0f}
                                                           : std::array{1 - down, 0.0f, across, down - across};
        Sway mixed;
        std::size_t used = 0;
        for (std::size_t i = 0; i < quad.size() && used < 2; ++i) {
            if (reach[i] == 0 || weight[i] == 0) continue;
            mixed.reach[used] = {reach[i] * weight[i], 0};
            mixed.at[used++] = toWorld.Apply(quad[i]).x;
        }
        return mixed;
    };
    // The picture bends where its triangles meet, so a shape that sways is cut there.
    const auto side = [&](Vec2 point) { return Cross(box.max - box.min, point - box.min); };
    std::array<std::vector<PlainShapes::Corner>, 2> halves;
    // Splits a convex shape along the diagonal. A corner on the line goes to both halves, and a
    // crossing is added just where the signs differ strictly, so it neither doubles such a corner
    // nor divides by zero. Sides of 3 and -1 cross at t = 0.75.
    const auto cut = [&](std::span<const PlainShapes::Corner> shape) {
        for (auto& half : halves) half.clear();
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const PlainShapes::Corner &a = shape[i], &b = shape[(i + 1) % shape.size()];
            const float sa = side(a.position), sb = side(b.position);
            if (sa >= 0) halves[0].push_back(a);
            if (sa <= 0) halves[1].push_back(a);
            if ((sa > 0 && sb < 0) || (sa < 0 && sb > 0)) {
                const float t = sa / (sa - sb);
                const PlainShapes::Corner crossing{Lerp(a.position, b.position, t), Lerp(a.color, b.color, t)};
                halves[0].push_back(crossing);
                halves[1].push_back(crossing);
            }
        }
    };
    std::vector<Vertex> corners;
    std::vector<Sway> sways;
    // A half that merely touches the diagonal has fewer than three corners and is dropped. A shape
    // with too many for one face becomes a fan around its first corner, n corners making n - 2
    // triangles, which needs the shape to be convex.
    const auto add = [&](std::span<const PlainShapes::Corner> shape) {
        if (shape.size() < 3) return;
        corners.clear();
        sways.clear();
        for (const auto& [position, color] : shape) {
            corners.push_back({toWorld.Apply(position), {}, color * tint});
            sways.push_back(swayAt(position));
        }
        if (corners.size() <= Renderer::kMostCorners) return AddFace(nullptr, corners, sways);
        for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
            AddFace(nullptr, std::array{corners[0], corners[i], corners[i + 1]},
                    std::array{sways[0], sways[i], sways[i + 1]});
        }
    };
    sprite.plain->ForEachShape([&](std::span<const PlainShapes::Corner> shape) {
        if (sway == 0) return add(shape);
        cut(shape);
        for (const auto& half : halves) add(half);
    });
}

void Mesh::AddPolygon(const Sprite& tile, std::span<const Vec2> outline, Color tint) {
    const Vec2 size = tile.Size() / kArtPerWorldUnit;
    const std::vector<std::array<Vec2, 3>> triangles = Triangulate(outline);
    Rect bounds = kNowhere;
    for (const Vec2 point : outline) bounds = bounds.Including(point);
    const auto corner = [&](Vec2 point, const Rect& cell) {
        // World y goes up and the picture's down, so the second fraction is measured from the
        // cell's top.
        return Vertex{point, tile.UvAt({(point.x - cell.min.x) / size.x, (cell.max.y - point.y) / size.y}), tint};
    };
    std::vector<std::vector<Vec2>> pieces;
    // Cells start at whole multiples of the tile's size, whatever the outline. With tiles 2 high
    // and an outline from y = -3, the first row is floor(-1.5) = -2 and starts at -4.
    for (float row = std::floor(bounds.min.y / size.y); row * size.y < bounds.max.y; ++row) {
        for (float column = std::floor(bounds.min.x / size.x); column * size.x < bounds.max.x; ++column) {
            const Rect cell{Vec2{column, row} * size, Vec2{column + 1, row + 1} * size};
            pieces.clear();
            float area = 0;
            for (const std::array<Vec2, 3>& triangle : triangles) {
                std::vector<Vec2> piece = ClipToBox(triangle, cell);
                if (piece.size() < 3) continue;
                // The triangles do not overlap, so their pieces add up to the cell's area just
                // when they cover it. A tile of 2 by 2 counts as whole from 3.9996 on.
                area += std::abs(SignedArea(piece));
                pieces.push_back(std::move(piece));
            }
            // A tile wholly inside is one rectangle, which the renderer can cut to its ink and draw unblended.
            if (area >= cell.Width() * cell.Height() * (1 - kWholeTile)) {
                AddFace(tile.texture, std::array{corner(cell.min, cell), corner({cell.max.x, cell.min.y}, cell),
                                                 corner(cell.max, cell), corner({cell.min.x, cell.max.y}, cell)});
                continue;
            }
            for (const std::vector<Vec2>& piece : pieces) {
                std::vector<Vertex> corners;
                for (const Vec2 point : piece) corners.push_back(corner(point, cell));
                AddFace(tile.texture, corners);
            }
        }
    }
}

void Mesh::AddStrip(const Sprite& tile, const Strip& strip) {
    const Rect box = tile.WorldBox();
    // The part of the segment that is square to `up`: from (0, 0) to (3, 4) with an upright `up`
    // it is 3.
    const float length = std::abs(Cross(strip.to - strip.from, strip.up.Normalized()));
    const float start = strip.offset / box.Width(), end = start + length / box.Width();
    // Start and end count tiles. With tiles 2 wide, an offset of 2.5 and a length of 3 they are
    // 1.25 and 2.75, so tile 1 is drawn from 1.25 to 2 and tile 2 from 2 to 2.75. A length of zero
    // must not get in, since `corner` divides by end - start.
    for (float index = std::floor(start); index < end && length > 0; ++index) {
        const auto corner = [&](float at, bool top) {
            const float t = (at - start) / (end - start);
            return Vertex{Lerp(strip.from, strip.to, t) + strip.up * (top ? box.max.y : box.min.y),
                          tile.UvAt({at - index, top ? 0.0f : 1.0f}), Lerp(strip.fromTint, strip.toTint, t)};
        };
        const float left = std::max(index, start), right = std::min(index + 1, end);
        AddFace(tile.texture,
                std::array{corner(left, true), corner(right, true), corner(right, false), corner(left, false)},
                std::array{strip.sway, strip.sway, Vec2{}, Vec2{}});
    }
}

void Mesh::AddGradient(const Rect& area, Color bottom, Color top) {
    AddFace(nullptr, std::array{Vertex{area.min, {}, bottom}, Vertex{{area.max.x, area.min.y}, {}, bottom},
                                Vertex{area.max, {}, top}, Vertex{{area.min.x, area.max.y}, {}, top}});
}

Rect Mesh::WorldBounds() const {
    return faces_.empty() ? kNowhere : Object().LocalToWorld().Bounds(bounds_);
}

void Mesh::Draw(Renderer& renderer) {
    const Affine place = Object().LocalToWorld();
    // The view is brought into the mesh's space, so that a face out of sight is skipped before its
    // corners are moved.
    const Rect view = place.Inverse().Bounds(Camera::main->ViewRect());
    const auto corner = [&](std::size_t index) {
        Vertex vertex = corners_[index];
        for (std::size_t wave = 0; wave < 2; ++wave) {
            const Sway& sway = sways_[index];
            if (sway.reach[wave] != Vec2{})
                vertex.position +=
                    sway.reach[wave] * std::sin(Time::Now() * kWindRate + sway.at[wave] * kWindWaveNumber);
        }
        // The wind is added before this step, so its shift turns and scales with the object.
        vertex.position = place.Apply(vertex.position);
        return vertex;
    };
    std::array<Vertex, Renderer::kMostCorners> placed;
    for (const Face& face : faces_) {
        if (!face.bounds.Overlaps(view)) continue;
        for (std::size_t i = 0; i < face.count; ++i) placed[i] = corner(face.first + i);
        renderer.DrawPolygon(face.texture, std::span(placed).first(face.count), {.blend = blend});
    }
}

}  // namespace zentrix
