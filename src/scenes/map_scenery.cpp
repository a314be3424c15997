/*
 * Runs the painting of a map and holds the tools that its parts share: meshes, pieces with their
 * glow, tiled strips and strewn rows. Build goes from the sky over the layers and the terrain to
 * the props. One random stream, seeded from the map's name, serves all of them, so an added or
 * dropped draw changes everything painted after it.
 */
#include "scenes/map_scenery.h"

#include <numeric>

#include "engine/core/scene_object.h"

namespace zentrix {
namespace {

// The part of a piece's width that needs ground under it; its crown or leaves may reach farther.
constexpr float kFootShare = 0.7f;
// Keeps very wide pieces placeable: a width of 10 would ask for 7 units of footing and gets by
// with 4.
constexpr float kWidestFoot = 4;

std::uint64_t SeedOf(std::string_view name) {
    // Depends on the letters and their order, and wraps around on overflow: "ab" gives 97 * 31 +
    // 98 = 3105.
    return std::accumulate(name.begin(), name.end(), std::uint64_t{},
                           [](std::uint64_t seed, char letter) { return seed * 31 + letter; });
}

}  // namespace

MapScenery::MapScenery(const MapFile& map, const MapTheme& theme, SceneObject& root)
    : map_(map),
      theme_(theme),
      root_(root),
      random_(SeedOf(map.name)),
      restHeight_(std::ranges::min(map.GroundRail(), {}, &Vec2::y).y) {}

void MapScenery::Build(const MapFile& map, const MapTheme& theme, SceneObject& parent) {
    // The painter keeps references to map and theme and lives only for this call; the objects it
    // made stay below parent.
    MapScenery scenery(map, theme, parent.AddChild("Scenery"));
    scenery.AddSky();
    for (const MapTheme::Layer& layer : theme.layers) scenery.AddLayer(layer);
    scenery.AddTerrain();
    scenery.AddProps();
}

Mesh& MapScenery::AddMesh(SceneObject& parent, std::string name, int order) {
    Mesh& mesh = parent.AddChild(std::move(name)).Add<Mesh>();
    mesh.order = order;
    return mesh;
}

void MapScenery::AddPiece(Mesh& mesh, const MapTheme::Piece& piece, const Affine& place, Color tint, float sway) {
    mesh.AddSprite(*piece.sprite, place, tint, sway);
    // Same place and sway as the piece, so that the glow stays on it as it moves.
    if (piece.glow) mesh.AddSprite(*piece.glow, place, piece.glowTint, sway);
}

void MapScenery::AddStrip(Mesh& mesh, const MapTheme::Piece& tile, const Mesh::Strip& strip, Color tint) {
    // Works on a copy, as the strip is needed twice: once with the tile's tint and once with the
    // glow's.
    const auto tinted = [&strip](Color color) {
        Mesh::Strip copy = strip;
        copy.fromTint = strip.fromTint * color;
        copy.toTint = strip.toTint * color;
        return copy;
    };
    mesh.AddStrip(*tile.sprite, tinted(tint));
    if (tile.glow) mesh.AddStrip(*tile.glow, tinted(tile.glowTint));
}

void MapScenery::Strew(Mesh& mesh, const MapTheme::Scatter& scatter, float from, float to, const Footing& footing) {
    constexpr float kNudge = 0.5f;
    if (scatter.pieces.empty()) return;
    const auto pick = [this](Vec2 range) { return random_.Real(range.x, range.y); };
    std::size_t placed = 0;
    for (float x = from; x < to;) {
        // Pieces take turns in the theme's order; a spot without footing doesn't use up a turn.
        const MapTheme::Piece& piece = scatter.pieces[placed % scatter.pieces.size()];
        // Drawn anew at each try, even where no piece ends up standing.
        const float scale = pick(scatter.scale);
        const float foot = std::min(piece.sprite->WorldBox().Width() * scale * kFootShare, kWidestFoot);
        const std::optional<float> y = footing(x - foot / 2, x + foot / 2);
        if (!y) {
            // Moves on in small steps, so the next piece stands close behind the gap.
            x += kNudge;
            continue;
        }
        const float facing = scatter.mirror && random_.Int(0, 1) == 1 ? -1 : 1;
        AddPiece(mesh, piece, Affine::From({x, *y + pick(scatter.height)}, 0, {scale * facing, scale}), scatter.tint,
                 scatter.sway);
        // Measured between the pieces' centres, whatever their width. It must be positive, since
        // the loop ends only when x reaches the end.
        x += pick(scatter.spacing);
        ++placed;
    }
}

}  // namespace zentrix
