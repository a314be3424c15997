/*
 * Builds a playable map from its file as one tree of objects under a MapController. LoadMap reads
 * and checks the file, creates the root switched off, adds colliders, route, scenery, barriers and
 * enemies, and switches the root on at the very end. The helpers for terrain and route turn the
 * file's shapes into objects and also fill in the controller's fields. Barriers and enemies come
 * from templates, with the map's properties laid over them, and are lifted to stand on their
 * soles.
 */
#include "scenes/map_loader.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "battle/layers.h"
#include "battle/map/destroy_all.h"
#include "battle/map/map_controller.h"
#include "engine/core/assets.h"
#include "engine/core/fields.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/graphics/camera_rig.h"
#include "engine/graphics/path.h"
#include "engine/physics/collider.h"
#include "scenes/map_scenery.h"

namespace zentrix {
namespace {

// What lands on ground tells "from above" by the ground's origin, which therefore lies under all its floors.
constexpr float kOriginDepth = 0.5f;
// The body hangs below the line given in the file, so the line itself is the surface to stand on.
constexpr float kPlatformThickness = 0.3f;
constexpr float kKillZoneHeight = 4;

SceneObject& AddAt(SceneObject& parent, std::string name, Vec2 position, Layer layer = Layer::Default) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.localPosition = position;
    object.layer = layer;
    return object;
}

// lowestFloor is the lowest height at which something can stand on the shape: a ground's lowest
// surface point, or a block's top.
void AddSolid(SceneObject& parent, std::vector<Vec2> outline, float lowestFloor) {
    const auto [left, right] = std::ranges::minmax(outline, {}, &Vec2::x);
    const Vec2 origin{(left.x + right.x) / 2, lowestFloor - kOriginDepth};
    // The polygon is relative to its object, so taking the origin off leaves the shape where it
    // was. For x from 4 to 10 and a lowest floor of 2 the origin is (7, 1.5), and the point (4, 2)
    // becomes (-3, 0.5).
    for (Vec2& point : outline) point -= origin;
    AddAt(parent, "Ground", origin, Layer::Ground).Add<Collider>().SetPolygon(std::move(outline));
}

void AddTerrain(const MapFile& file, MapController& map, SceneObject& parent) {
    for (const MapFile::Ground& ground : file.grounds)
        AddSolid(parent, file.Outline(ground), std::ranges::min(ground.surface, {}, &Vec2::y).y);
    for (const std::vector<Vec2>& block : file.blocks) AddSolid(parent, block, std::ranges::max(block, {}, &Vec2::y).y);
    for (const auto& [left, width] : file.platforms) {
        // A box is placed by its centre: a platform from (3, 2) with width 4 is centred at (5,
        // 1.85), which puts its top at 2.
        auto& collider =
            AddAt(parent, "Platform", left + Vec2{width, -kPlatformThickness} / 2, Layer::Platform).Add<Collider>();
        collider.SetBox({width, kPlatformThickness});
        collider.oneWay = true;
    }
    for (const auto& [left, right, rim] : file.Pits()) {
        // The zone's top lies kKillDepth below the lower lip, so half its height is taken off as
        // well to get the centre.
        SceneObject& pit =
            AddAt(parent, "Pit", {(left + right) / 2, rim - MapController::kKillDepth - kKillZoneHeight / 2},
                  Layer::KillZone);
        auto& collider = pit.Add<Collider>();
        collider.SetBox({right - left, kKillZoneHeight});
        collider.isTrigger = true;
        pit.Add<DestroyAll>();
        // Dereferencing is fine here because a pit's edges are the ends of grounds, and GroundAt
        // counts those in.
        const float higher = std::max(*file.GroundAt(left), *file.GroundAt(right));
        // The recorded area reaches from the top of the kill zone up to the higher lip.
        map.pits.push_back({{left, rim - MapController::kKillDepth}, {right, higher}});
    }
}

void AddRoute(const MapFile& file, MapController& map) {
    SceneObject& root = map.Object();
    // The camera starts at the height of this point.
    map.pointBeginPlayer = &AddAt(root, "Start", file.start + Vec2{0, MapFile::kCameraHeight});
    map.endMap = &AddAt(root, "End", {file.checkpoints.back().trigger, 0});
    root.Add<CameraRail>().points = file.CameraRail();
    for (const MapFile::Checkpoint& checkpoint : file.checkpoints) {
        SceneObject& zone = AddAt(root, "Checkpoint", {checkpoint.trigger, 0});
        // Relative to the zone, not to the map: a trigger at 20 and an edge at 39 give 19.
        zone.Add<CameraZone>().RightBoundary = checkpoint.rightEdge - checkpoint.trigger;
        zone.Add<AutoSpawnEnemy>().autoSpawnEnemy = checkpoint.autoSpawnEnemy;
    }
    for (const std::vector<Vec2>& points : file.paths) root.AddChild("Path").Add<Path>().SetPoints(points);
}

// How far an object's origin is above its soles: the bottom of its solid colliders, or failing those of `orTriggers`.
float HeightOfOrigin(const SceneObject& object, bool orTriggers) {
    std::vector<Collider*> colliders = object.GetAllBelow<Collider>();
    // Triggers stay only if they are allowed and there is nothing else; a single solid collider is
    // enough to drop them all.
    if (!orTriggers || !std::ranges::all_of(colliders, &Collider::isTrigger))
        std::erase_if(colliders, std::mem_fn(&Collider::isTrigger));
    // Starting at zero means an object without colliders, or with all of them above its origin, is
    // not moved.
    float height = 0;
    for (const Collider* collider : colliders) {
        // The box is transformed first, so the scale and rotation of the object and of its
        // children count.
        const Rect bounds =
            collider->Object().LocalToWorld().Bounds(Rect::Around(collider->Offset(), collider->Size()));
        height = std::max(height, object.Position().y - bounds.min.y);
    }
    return height;
}

// Whether a component is the one that a placement's properties are meant for.
bool IsBehaviour(std::string_view kind) {
    // The properties go to each component that matches, so a template with two such components
    // gets them in both.
    return kind == "Barrier" || kind.ends_with("Controller") || kind.starts_with("MiniBoss");
}

// A kind of thing that maps place from templates.
struct Family {
    // The part of the template's name before the slash, as in "enemies/" followed by the
    // placement's type.
    std::string_view folder;
    bool standsOnTriggers;
};

// The try covers the whole body, so a failure in the template or in the properties is reported
// with the place in the map file that caused it.
void Place(const MapFile::Placement& placed, const Family& family, Json properties, SceneObject& parent) try {
    const std::string name = fmt::format("{}/{}", family.folder, placed.type);
    // The placement's own values win over the defaults: a levelBase of 3 on an enemy replaces the
    // map's 1.
    properties.update(*placed.properties);
    Json overrides = Json::object();
    for (const auto& [kind, fields] : Templates::Definition(name).at("components").items()) {
        if (IsBehaviour(kind)) overrides["components"][kind] = properties;
    }
    SceneObject& object = Templates::Instantiate(name, &parent, &overrides);
    // Only possible after instantiating, as the height is measured on the finished object's
    // colliders.
    object.localPosition = placed.position + Vec2{0, HeightOfOrigin(object, family.standsOnTriggers)};
} catch (const std::exception& error) {
    throw ContentError(fmt::format("{}: {}", placed.where, error.what()));
}

}  // namespace

MapController& LoadMap(std::string_view name) {
    const MapFile file = MapFile::Read(name);
    Fields properties(*file.properties, fmt::format("assets/maps/{}.json: properties", name));
    // Switched off until it is whole, so that every creation step finds its map complete.
    SceneObject& root = World::Create(file.name, false);
    auto& map = root.Add<MapController>();
    properties.Read("isRedZone", map.isRedZone);
    properties.Read("isVIPProtect", map.isVIPProtect);
    properties.Read("haveMiniBoss", map.haveMiniBoss);
    properties.Read("haveBoss", map.haveBoss);
    properties.Read("moreTypeE", map.moreTypeE);
    properties.Read("timeDelayMax", map.timeDelayMax);
    properties.Read("maxSpawn", map.maxSpawn);
    // The map's level applies to every enemy that doesn't set its own; without the property it is
    // 1.
    const Json enemyDefaults{{"levelBase", properties.Get("levelBase", 1)}};
    const MapTheme theme = MapTheme::Read(properties.Get<std::string>("theme"));
    // Must stay below the last Get, which includes levelBase and theme, or their keys would be
    // refused.
    properties.RejectUnread();

    AddTerrain(file, map, root.AddChild("Terrain"));
    AddRoute(file, map);
    // By now the start, the end, the checkpoints and the pits are in place; scenery, barriers and
    // enemies are not.
    map.OnAuthoringCheck();
    MapScenery::Build(file, theme, root);
    SceneObject& barriers = root.AddChild("Barriers");
    // Barriers may consist of triggers alone and then stand on those; enemies are measured by
    // solid colliders only.
    for (const MapFile::Placement& barrier : file.barriers)
        Place(barrier, {"barriers", true}, Json::object(), barriers);
    SceneObject& enemies = root.AddChild("Enemies");
    for (const MapFile::Placement& enemy : file.enemies) Place(enemy, {"enemies", false}, enemyDefaults, enemies);
    root.SetActive(true);
    return map;
}

MapController& LoadMap(int chapter, int map) {
    // Chapter 2 and map 3 load "chapter2_map3".
    return LoadMap(fmt::format("chapter{}_map{}", chapter, map));
}

}  // namespace zentrix
