#pragma once

#include <functional>

#include "engine/core/random.h"
#include "engine/graphics/mesh.h"
#include "scenes/map_file.h"
#include "scenes/map_theme.h"

namespace zentrix {

// Paints a map in its theme: the backdrop, the terrain and the props. The same map always gets the same picture.
class MapScenery {
public:
    static void Build(const MapFile& map, const MapTheme& theme, SceneObject& parent);

private:
    // Gives the height of the line for a piece that covers this span, or nothing where it may not stand.
    using Footing = std::function<std::optional<float>(float left, float right)>;

    MapScenery(const MapFile& map, const MapTheme& theme, SceneObject& root);

    Mesh& AddMesh(SceneObject& parent, std::string name, int order);
    void AddPiece(Mesh& mesh, const MapTheme::Piece& piece, const Affine& place, Color tint, float sway = 0);
    void AddStrip(Mesh& mesh, const MapTheme::Piece& tile, const Mesh::Strip& strip, Color tint);
    void Strew(Mesh& mesh, const MapTheme::Scatter& scatter, float from, float to, const Footing& footing);

    // map_backdrop.cpp
    void AddSky();
    void AddLayer(const MapTheme::Layer& layer);
    void AddProps();

    // map_terrain.cpp
    void AddTerrain();
    void DressSolid(Mesh& mesh, std::vector<Vec2> outline);
    void DressPlatform(Mesh& supports, Mesh& decks, const MapFile::Platform& platform);
    void DressPit(Mesh& mesh, const MapFile::Pit& pit);
    void Decorate(Mesh& mesh, MapTheme::Spot spot);

    const MapFile& map_;
    const MapTheme& theme_;
    SceneObject& root_;
    RandomStream random_;
    // The camera's lowest resting height.
    float restHeight_;
};

}  // namespace zentrix
