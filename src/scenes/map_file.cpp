/*
 * Turns a map's JSON, in pixels with y pointing down, into a MapFile in world units with y
 * pointing up, and derives pits, outlines and camera heights from it. Read sorts grounds and
 * checkpoints, has BrokenRule check them and only then lengthens the outer grounds. The derived
 * shapes lean on that order: pits are the gaps between neighbouring grounds, and the rails end at
 * the last checkpoint's edge. Nothing derived is stored, so each call computes it afresh.
 */
#include "scenes/map_file.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/fields.h"
#include "engine/graphics/camera.h"
#include "scenes/map_rules.h"

namespace zentrix {
namespace {

constexpr float kPixelsPerUnit = 100;
// The first and the last ground go on by this much, for what enters from beyond the view.
constexpr float kRunOut = 16;
constexpr float kFloorDepth = 6;
// Before a pit the camera looks down until the pit's liquid shows so far above the view's bottom edge: a drop from a
// high ledge, or a slope that runs on down to the lip, would otherwise show the lip with only soil below it, which
// reads as a step down.
constexpr float kLiquidInView = 1;
// It has looked down by the time the hero is this far from the lip: a second and a half of the fastest run, and the
// time that the camera takes to follow. It tilts down before and back up after at this share of the run.
constexpr float kLookDownReach = 10;
constexpr float kLookDownSlope = 0.5f;

// A point at x 250, y 300 in the file becomes (2.5, -3).
Vec2 ReadPoint(Fields& object) {
    return Vec2{object.Get<float>("x"), -object.Get<float>("y")} / kPixelsPerUnit;
}
// Keeps its sign, unlike a point's y, so whoever goes downwards by a length has to negate it.
float ReadLength(Fields& object, std::string_view key) {
    return object.Get<float>(key) / kPixelsPerUnit;
}

std::vector<Vec2> ReadPoints(Fields& object, std::string_view key, std::size_t atLeast) {
    // The points are offsets from the object's own position: an object at (100, 200) with a point
    // (50, -20) gives (1.5, -1.8).
    const Fields list = object.Member(key);
    std::vector<Vec2> points;
    // Runs on to atLeast even when the list is shorter, so that a missing point is asked for and
    // not silently left out.
    for (std::size_t i = 0; i < std::max(list.Size(), atLeast); ++i) {
        Fields point = list.At(i);
        points.push_back(ReadPoint(object) + ReadPoint(point));
    }
    return points;
}

// Turns the editor's list of names and values into one object.
std::shared_ptr<Json> ReadProperties(Fields& owner) {
    // Never null, so callers may dereference the result even when the owner has no properties. If
    // a name occurs twice, the later value replaces the earlier.
    auto properties = std::make_shared<Json>(Json::object());
    if (!owner.Has("properties")) return properties;
    const Fields list = owner.Member("properties");
    for (std::size_t i = 0; i < list.Size(); ++i) {
        Fields property = list.At(i);
        (*properties)[property.Get<std::string>("name")] = property.Member("value").Value();
    }
    return properties;
}

void ReadTerrain(Fields& object, MapFile& map) {
    // The shape decides the kind: an open line is a ground, a polygon is a block, and an object
    // with neither is a rectangle, which becomes a block too.
    if (object.Has("polyline")) {
        std::vector<Vec2> surface = ReadPoints(object, "polyline", 2);
        // Equal x values pass, so a ground may have a vertical step; a point that follows itself
        // does not, since it would make a segment without length.
        if (!std::ranges::is_sorted(surface, {}, &Vec2::x)) object.Fail("a ground runs from left to right");
        if (std::ranges::adjacent_find(surface) != surface.end()) object.Fail("a ground repeats a point");
        map.grounds.push_back({std::move(surface)});
    } else if (object.Has("polygon")) {
        map.blocks.push_back(ReadPoints(object, "polygon", 3));
    } else {
        // The file's position is the rectangle's upper left corner, and the corners then go down,
        // across and up again.
        const Vec2 corner = ReadPoint(object), across{ReadLength(object, "width"), 0},
                   down{0, -ReadLength(object, "height")};
        map.blocks.push_back({corner, corner + down, corner + down + across, corner + across});
    }
}

void ReadZone(Fields& object, MapFile& map, int& starts) {
    const std::string type = object.Get<std::string>("type");
    const Vec2 corner = ReadPoint(object);
    if (type == "start") {
        map.start = corner;
        // Only counted here; a second start overwrites the first, and Read rejects the map
        // afterwards.
        ++starts;
    } else if (type == "checkpoint") {
        const std::shared_ptr<Json> json = ReadProperties(object);
        Fields properties(*json, fmt::format("assets/maps/{}.json: checkpoint", map.name));
        // Only the zone's horizontal extent matters: x 2000 and width 1900 give a trigger at 20
        // and a right edge at 39.
        map.checkpoints.push_back(
            {corner.x, corner.x + ReadLength(object, "width"), properties.Get("autoSpawnEnemy", true)});
        properties.RejectUnread();
    } else {
        object.Fail("a zone is a \"start\" or a \"checkpoint\"");
    }
}

MapFile::Placement ReadPlacement(Fields& object, const MapFile& map) {
    const std::string type = object.Get<std::string>("type");
    // The error text keeps x as the file has it, so that it can be looked up in the editor.
    return {type, fmt::format("assets/maps/{}.json: {} at x {}", map.name, type, object.Get<float>("x")),
            ReadPoint(object), ReadProperties(object)};
}

}  // namespace

MapFile MapFile::Read(std::string_view name) {
    const std::string path = fmt::format("maps/{}.json", name);
    const std::shared_ptr<Json> json = Assets::ReadJson(path);
    Fields file(*json, "assets/" + path);
    MapFile map;
    map.name = name;
    map.properties = ReadProperties(file);

    int starts = 0;
    const Fields layers = file.Member("layers");
    for (std::size_t i = 0; i < layers.Size(); ++i) {
        Fields layer = layers.At(i);
        const std::string kind = layer.Get<std::string>("name");
        const Fields objects = layer.Member("objects");
        for (std::size_t k = 0; k < objects.Size(); ++k) {
            Fields object = objects.At(k);
            if (kind == "terrain") {
                ReadTerrain(object, map);
            } else if (kind == "platforms") {
                map.platforms.push_back({ReadPoint(object), ReadLength(object, "width")});
            } else if (kind == "zones") {
                ReadZone(object, map, starts);
            } else if (kind == "paths") {
                map.paths.push_back(ReadPoints(object, "polyline", 2));
            } else if (kind == "enemies") {
                map.enemies.push_back(ReadPlacement(object, map));
            } else if (kind == "barriers") {
                map.barriers.push_back(ReadPlacement(object, map));
            } else if (kind == "props") {
                map.props.push_back(ReadPlacement(object, map));
            } else {
                layer.Fail(fmt::format("unknown layer \"{}\"", kind));
            }
        }
    }
    // Comes before sorting and BrokenRule because those that follow call front() and back() on
    // both lists.
    if (starts != 1 || map.grounds.empty() || map.checkpoints.empty())
        file.Fail("needs ground, one start and a checkpoint");

    // Files may list grounds and checkpoints in any order. Pits pairs neighbours and others take
    // back() as the rightmost, so both lists must be sorted before the first rule is checked.
    std::ranges::sort(map.grounds, {}, [](const Ground& ground) { return ground.surface.front().x; });
    std::ranges::sort(map.checkpoints, {}, &Checkpoint::trigger);
    if (const std::string broken = BrokenRule(map); !broken.empty()) file.Fail(broken);

    // Done after the rules, which therefore judge only the ground that was drawn. With a single
    // ground both names refer to the same vector, which gets a point at either end. Pits keep
    // their edges, as only the outer ends move.
    std::vector<Vec2>&first = map.grounds.front().surface, &last = map.grounds.back().surface;
    first.insert(first.begin(), first.front() - Vec2{kRunOut, 0});
    last.push_back(last.back() + Vec2{kRunOut, 0});
    return map;
}

std::optional<float> MapFile::GroundAt(float x) const {
    for (const Ground& ground : grounds) {
        for (std::size_t i = 1; i < ground.surface.size(); ++i) {
            const Vec2 from = ground.surface[i - 1], to = ground.surface[i];
            // Both ends count, so a pit's lips still have a height. Vertical segments are skipped,
            // as they would divide by zero; at such a step the segment that ends there wins. From
            // (0, 0) to (4, 2), x 1 gives 0.5.
            if (from.x <= x && x <= to.x && from.x < to.x) return Lerp(from.y, to.y, (x - from.x) / (to.x - from.x));
        }
    }
    return std::nullopt;
}

std::vector<MapFile::Pit> MapFile::Pits() const {
    std::vector<Pit> pits;
    // One pit for each pair of neighbours, so a single ground has none.
    for (std::size_t i = 1; i < grounds.size(); ++i) {
        const Vec2 left = grounds[i - 1].surface.back(), right = grounds[i].surface.front();
        pits.push_back({left.x, right.x, std::min(left.y, right.y)});
    }
    return pits;
}

float MapFile::Floor() const {
    // Blocks and platforms are not considered. With the lowest surface point at -3 the floor is at
    // -9.
    float lowest = start.y;
    for (const Ground& ground : grounds) lowest = std::min(lowest, std::ranges::min(ground.surface, {}, &Vec2::y).y);
    return lowest - kFloorDepth;
}

std::vector<Vec2> MapFile::Outline(const Ground& ground) const {
    std::vector<Vec2> outline = ground.surface;
    // Continues from the surface's right end along the floor and back to the left, so the edges
    // don't cross; the last edge, up to the first point, is implied.
    outline.push_back({ground.surface.back().x, Floor()});
    outline.push_back({ground.surface.front().x, Floor()});
    return outline;
}

std::vector<Vec2> MapFile::GroundRail() const {
    // The samples reach farther ahead than back, so the rail starts to rise before a step. For a
    // step from 0 to 1 at x 10, the mean is 0 at x 7, 0.4 at x 9 and 1 at x 12.
    constexpr std::array kWindow{-1.5f, -0.5f, 0.5f, 1.5f, 2.5f};
    const std::vector<Pit> pits = Pits();
    const auto heightAt = [&](float x) {
        for (const Pit& pit : pits) {
            // Strict on both sides: the lips belong to the ground, and between them the height
            // runs straight from one to the other.
            if (x > pit.left && x < pit.right)
                return Lerp(*GroundAt(pit.left), *GroundAt(pit.right), (x - pit.left) / (pit.right - pit.left));
        }
        return GroundAt(x).value_or(start.y);
    };
    std::vector<Vec2> rail;
    // One point per unit, so the last one may lie up to a unit short of the edge.
    for (float x = start.x; x <= checkpoints.back().rightEdge; ++x) {
        float sum = 0;
        for (const float offset : kWindow) sum += heightAt(x + offset);
        rail.push_back({x, sum / kWindow.size() + kCameraHeight});
    }
    return rail;
}

std::vector<Vec2> MapFile::CameraRail() const {
    std::vector<Vec2> rail = GroundRail();
    for (const Pit& pit : Pits()) {
        // With the camera's centre at this height, the view's lower edge is kLiquidInView below
        // the liquid.
        const float lowest = pit.Liquid() + Camera::kStandardSize - kLiquidInView;
        for (Vec2& point : rail) {
            // Zero from ten units before the left lip to the right lip, then growing with
            // distance. For a pit from 50 to 54, a point at 36 is 4 away and may stay 2 above the
            // lowest height.
            const float away = std::max({pit.left - kLookDownReach - point.x, point.x - pit.right, 0.0f});
            // Taking the minimum only ever lowers the rail, so where the reaches of two pits
            // overlap the stricter one holds.
            point.y = std::min(point.y, lowest + away * kLookDownSlope);
        }
    }
    return rail;
}

}  // namespace zentrix
