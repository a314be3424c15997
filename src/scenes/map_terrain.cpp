/*
 * Builds three meshes, for what lies behind, for pits and for terrain, out of the map's shapes and
 * the theme's pieces. AddTerrain drives the rest, and the order of its calls is the order in which
 * pieces enter a mesh. Solids are dressed along their outline, whose direction tells floors from
 * walls. Decorate strews small pieces wherever a footing function yields a height to stand on, and
 * draws from the shared `random_`, so reordering its calls moves the decorations.
 */
#include "engine/core/polygon.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sorting_order.h"
#include "scenes/map_scenery.h"

namespace zentrix {
namespace {

using Spot = MapTheme::Spot;

// Where a floor meets a wall that rises from it, its lip and its band run on into that wall by so much.
constexpr float kLipTuck = 0.22f;
constexpr float kBandFade = 1.2f;
constexpr float kPitOverlap = 0.3f;
constexpr float kSupportInset = 0.22f;
constexpr float kTallestPost = 3.2f;
constexpr float kRopeLength = 16;
constexpr float kPropRoom = 1.2f;
constexpr float kUnevenness = 0.12f;

// An edge is a floor if it runs right at less than 60 degrees from level: (0, 0) to (1, 1) gives
// 0.71 and passes, (0, 0) to (1, 2) gives 0.45 and is a wall. Ceilings run left, so they count as
// walls too.
struct Edge {
    Vec2 from;
    Vec2 to;

    // Outlines run clockwise here, so their floors run to the right.
    bool IsFloor() const { return (to - from).Normalized().x > 0.5f; }
    Vec2 Outward() const { return Vec2{from.y - to.y, to.x - from.x}.Normalized(); }
};

// Calls `visit(before, edge, after)` for every edge of a closed outline.
template <class Visit>
void ForEachEdge(const std::vector<Vec2>& outline, Visit visit) {
    // The indices wrap, so the visit starts at the second edge and ends at the first. An empty
    // outline never reaches the modulo.
    const auto edge = [&outline](std::size_t i) {
        return Edge{outline[i % outline.size()], outline[(i + 1) % outline.size()]};
    };
    for (std::size_t i = 0; i < outline.size(); ++i) visit(edge(i), edge(i + 1), edge(i + 2));
}

// One end of a run of floors.
struct FloorEnd {
    Vec2 corner;
    float side;  // -1 for the left end, 1 for the right.
    bool atWall;
};

std::vector<FloorEnd> FloorEnds(const std::vector<Vec2>& outline) {
    std::vector<FloorEnd> ends;
    ForEachEdge(outline, [&ends](Edge before, Edge edge, Edge after) {
        // Adjoining floors form one run, and only its outer corners are kept. An end is at a wall
        // if the neighbouring edge has its other point above the corner, and open if that edge
        // drops away.
        if (edge.IsFloor() && !before.IsFloor()) ends.push_back({edge.from, -1, before.from.y > edge.from.y});
        if (edge.IsFloor() && !after.IsFloor()) ends.push_back({edge.to, 1, after.to.y > edge.to.y});
    });
    return ends;
}

// A strip that goes on level from a floor's end, in step with the tiles of that floor.
Mesh::Strip RunOn(const FloorEnd& end, float length, Color farTint) {
    const Vec2 far = end.corner + Vec2{end.side * length, 0};
    // Strips run left to right on both sides and take their starting x as offset, as the floor
    // strips do, which keeps the tiles in phase. So the far tint ends a right-hand strip but
    // starts a left-hand one.
    if (end.side > 0) return {.from = end.corner, .to = far, .offset = end.corner.x, .toTint = farTint};
    return {.from = far, .to = end.corner, .offset = far.x, .fromTint = farTint};
}

}  // namespace

void MapScenery::AddTerrain() {
    Mesh& behind = AddMesh(root_, "Behind", sorting_order::kBackProps);
    Mesh& pits = AddMesh(root_, "Pits", sorting_order::kPits);
    Mesh& terrain = AddMesh(root_, "Terrain", sorting_order::kTerrain);
    Decorate(behind, Spot::behind);
    for (const MapFile::Pit& pit : map_.Pits()) DressPit(pits, pit);
    for (const MapFile::Ground& ground : map_.grounds) DressSolid(terrain, map_.Outline(ground));
    // After the grounds, whose fill would cover it, and before the blocks.
    Decorate(terrain, Spot::soil);
    for (const std::vector<Vec2>& block : map_.blocks) DressSolid(terrain, block);
    for (const MapFile::Platform& platform : map_.platforms) DressPlatform(pits, terrain, platform);
    Decorate(pits, Spot::pit);
    Decorate(terrain, Spot::lip);
}

void MapScenery::DressSolid(Mesh& mesh, std::vector<Vec2> outline) {
    // The edge tests and outward normals hold only for a clockwise outline, so one with a positive
    // area is turned round in this copy.
    if (SignedArea(outline) > 0) std::ranges::reverse(outline);
    const Color tint = theme_.groundTint;
    const std::vector<FloorEnd> ends = FloorEnds(outline);
    const auto alongFloors = [&](const MapTheme::Piece& tile, float runOn, Color farTint) {
        ForEachEdge(outline, [&](Edge, Edge edge, Edge) {
            if (edge.IsFloor()) AddStrip(mesh, tile, {.from = edge.from, .to = edge.to, .offset = edge.from.x}, tint);
        });
        for (const FloorEnd& end : ends) {
            if (end.atWall) AddStrip(mesh, tile, RunOn(end, runOn, farTint), tint);
        }
    };

    mesh.AddPolygon(*theme_.fill.sprite, outline, tint);
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, &Vec2::y);
    // The band hangs below the floor by its sprite's lower extent, and a solid no taller than that
    // goes without: if the sprite's bottom is at -2, a block 1.5 high gets none.
    if (highest.y - lowest.y > -theme_.band.sprite->WorldBox().min.y)
        alongFloors(theme_.band, kBandFade, Color{}.WithAlpha(0));
    ForEachEdge(outline, [&](Edge, Edge edge, Edge) {
        if (!edge.IsFloor())
            AddStrip(mesh, theme_.wall, {.from = edge.from, .to = edge.to, .up = edge.Outward()}, tint);
    });
    alongFloors(theme_.lip, kLipTuck, {});
    for (const FloorEnd& end : ends) {
        // At a wall the cap moves to where the tucked lip stops: a right end at x = 10 is capped
        // at 10.22, a left end at 9.78. Scaling x by the side mirrors the piece for left ends.
        const Vec2 corner = end.corner + Vec2{end.atWall ? end.side * kLipTuck : 0, 0};
        AddPiece(mesh, theme_.lipEnd, Affine::From(corner, 0, {end.side, 1}), tint);
    }
}

void MapScenery::DressPlatform(Mesh& supports, Mesh& decks, const MapFile::Platform& platform) {
    const Color tint = theme_.groundTint;
    const Vec2 left = platform.left, right = left + Vec2{platform.width, 0};
    const std::array feet{left + Vec2{kSupportInset, 0}, right - Vec2{kSupportInset, 0}};
    const auto groundBelow = [this](Vec2 point) { return map_.GroundAt(point.x).value_or(map_.Floor()); };
    // The deeper side decides for both feet: a deck at 5 over ground at 1 and 3 drops 4, more than
    // 3.2, and gets two ropes. A theme without a rope uses posts at any height.
    const bool hangs =
        theme_.rope.sprite && left.y - std::min(groundBelow(feet[0]), groundBelow(feet[1])) > kTallestPost;
    for (const Vec2 foot : feet) {
        const Vec2 end{foot.x, hangs ? foot.y + kRopeLength : groundBelow(foot)};
        AddStrip(supports, hangs ? theme_.rope : theme_.post, {.from = foot, .to = end, .up = {1, 0}}, tint);
    }
    AddStrip(decks, theme_.deck, {.from = left, .to = right}, tint);
    AddPiece(decks, theme_.deckEnd, Affine::From(left, 0, {-1, 1}), tint);
    AddPiece(decks, theme_.deckEnd, Affine::From(right), tint);
}

void MapScenery::DressPit(Mesh& mesh, const MapFile::Pit& pit) {
    const float left = pit.left - kPitOverlap, right = pit.right + kPitOverlap, level = pit.Liquid();
    AddStrip(mesh, theme_.pitWall, {.from = {left, pit.rim}, .to = {right, pit.rim}, .offset = left},
             theme_.groundTint);
    // The depths reach 0.12 up behind the liquid's lower edge, so that no gap shows between them:
    // with the level at 1 and the sprite's bottom at -0.5, they end at 0.62.
    const float deep = level + theme_.liquid.sprite->WorldBox().min.y;
    mesh.AddGradient({{left, map_.Floor()}, {right, deep + kUnevenness}}, theme_.liquidDepths, theme_.liquidDepths);
    AddStrip(mesh, theme_.liquid,
             {.from = {left, level}, .to = {right, level}, .offset = left, .sway = {0, theme_.waves}}, {});
}

void MapScenery::Decorate(Mesh& mesh, Spot spot) {
    const Footing onLevelGround = [this](float left, float right) -> std::optional<float> {
        const std::optional<float> middle = map_.GroundAt((left + right) / 2);
        // The other four samples must lie within 0.12 of the middle: against 2.0, a height of 2.1
        // passes and 2.15 refuses the span, as does a point without ground.
        for (const float t : {0.0f, 0.25f, 0.75f, 1.0f}) {
            const std::optional<float> height = map_.GroundAt(Lerp(left, right, t));
            if (!middle || !height || std::abs(*height - *middle) > kUnevenness) return std::nullopt;
        }
        return middle;
    };
    const Footing clearOfProps = [&](float left, float right) {
        const auto inTheWay = [=](const MapFile::Placement& prop) {
            return prop.position.x > left - kPropRoom && prop.position.x < right + kPropRoom;
        };
        return std::ranges::any_of(map_.props, inTheWay) ? std::nullopt : onLevelGround(left, right);
    };
    const Footing inSoil = [&](float left, float right) { return onLevelGround(left - 0.5f, right + 0.5f); };
    const Footing afloat = [pits = map_.Pits()](float left, float right) -> std::optional<float> {
        for (const MapFile::Pit& pit : pits) {
            if (left > pit.left + kPitOverlap && right < pit.right - kPitOverlap) return pit.Liquid();
        }
        return std::nullopt;
    };
    // Indexed by the value of Spot, so the order must match that enum.
    const Footing footing = std::array{clearOfProps, onLevelGround, inSoil, afloat}[static_cast<std::size_t>(spot)];
    for (const MapTheme::Decoration& decoration : theme_.decorations) {
        if (decoration.spot != spot) continue;
        // With a spacing.x of 4 and the map's start at 0, the line begins between -6 and -4. It
        // ends past the last checkpoint, so the map must have one.
        const float from = map_.start.x - 6 + random_.Real(0, decoration.scatter.spacing.x / 2);
        Strew(mesh, decoration.scatter, from, map_.checkpoints.back().rightEdge + 2, footing);
    }
}

}  // namespace zentrix
