/*
 * Checks a map for layouts that can't be played and returns the first problem as text, with its x
 * in the file's units. Ground comes first, then checkpoints, then what stands on the map. The
 * checks take the last checkpoint and the first ground directly, so both lists must be sorted and
 * not empty. MapFile::Read sees to that and calls this before it lengthens the outer grounds.
 */
#include "scenes/map_rules.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/polygon.h"
#include "engine/graphics/camera.h"

namespace zentrix {
namespace {

// kStandardSize is half the view's height, hence the factor of two.
constexpr float kViewWidth = 2 * Camera::kStandardSize * Camera::kAspect;
// How far ahead of the start point the first view's centre is.
constexpr float kFirstLead = 3;
// Timed enemies appear this far left of the view.
constexpr float kSpawnReach = 3.5f;
// A shake shows this much beyond a checkpoint's edge, where no shot reaches.
constexpr float kShakeReach = 1;
constexpr float kTolerance = 0.05f;

// In the file's own units, so that the author finds the place.
std::string At(float x, std::string_view what) {
    return fmt::format("at x {:.0f}: {}", x * 100, what);
}

bool IsBuried(const MapFile& map, Vec2 point) {
    // Raised a little, so that what stands exactly on a surface doesn't count as buried: on ground
    // at 2, a point at 1.97 passes and one at 1.9 fails.
    const Vec2 above = point + Vec2{0, kTolerance};
    // Over a pit the fallback compares the height with itself, so nothing there is buried by
    // ground.
    return above.y < map.GroundAt(point.x).value_or(above.y) ||
           std::ranges::any_of(map.blocks, [above](const auto& block) { return Encloses(block, above); });
}

std::string CheckGround(const MapFile& map) {
    const float lastEdge = map.checkpoints.back().rightEdge;
    for (const MapFile::Pit& pit : map.Pits()) {
        // Also catches grounds that overlap, since their pit has a negative width.
        if (pit.right - pit.left < 1) return At(pit.left, "two grounds need a pit of 100 or more between them");
        // With the last edge at 60, the last pit must end at 38.7 or before.
        if (pit.right > lastEdge - kViewWidth - kSpawnReach)
            return At(pit.left, "the last arena needs ground to 350 left of its view");
    }
    // Looks slightly inside the edge, so a ground that ends exactly there is enough.
    if (!map.GroundAt(lastEdge - kTolerance)) return At(lastEdge, "the ground ends before the last checkpoint's edge");

    const Vec2 start = map.start;
    // The fallback is a full unit off, so a start without ground below it fails as well.
    if (std::abs(map.GroundAt(start.x).value_or(start.y + 1) - start.y) > kTolerance)
        return At(start.x, "the start is not on the ground");
    if (map.grounds.front().surface.back().x < start.x + 1)
        return At(start.x, "the start lies beyond the first ground");
    for (const MapFile::Platform& platform : map.platforms) {
        // Heights are not compared: a platform within a unit of the start's x is refused at any
        // height.
        if (start.x > platform.left.x - 1 && start.x < platform.left.x + platform.width + 1)
            return At(start.x, "a platform is over the start");
    }
    for (const std::vector<Vec2>& block : map.blocks) {
        const auto [left, right] = std::ranges::minmax(block, {}, &Vec2::x);
        if (start.x > left.x - 1 && start.x < right.x + 1) return At(start.x, "a block is over the start");
    }
    return {};
}

std::string CheckCheckpoints(const MapFile& map) {
    // Stands in for an earlier edge with the first view's left side: a start at 5 gives -0.9, so
    // the first checkpoint's edge must be at 16.9 or beyond.
    float previousEdge = map.start.x + kFirstLead - kViewWidth / 2;
    for (const auto& [trigger, rightEdge, autoSpawn] : map.checkpoints) {
        if (trigger <= std::max(previousEdge, map.start.x))
            return At(trigger, "a checkpoint begins right of the start and of the edge before it");
        if (trigger >= rightEdge - 1) return At(trigger, "a checkpoint is more than 100 wide");
        if (rightEdge - previousEdge < kViewWidth)
            return At(rightEdge, "a checkpoint's edge is a view (1780) or more beyond the one before");
        for (const MapFile::Placement& enemy : map.enemies) {
            const float beyond = enemy.position.x - rightEdge;
            // Exactly on the edge or two units past it is allowed, and enemies with an indexPath
            // are exempt.
            if (beyond > 0 && beyond < 2 * kShakeReach && !enemy.properties->contains("indexPath")) {
                return At(enemy.position.x,
                          "an enemy stands within 200 beyond a checkpoint's edge, where nothing can hit it");
            }
        }
        previousEdge = rightEdge;
    }
    return {};
}

std::string CheckPlacements(const MapFile& map) {
    // Props are left out, so they may be sunk into the ground.
    for (const auto* list : {&map.enemies, &map.barriers}) {
        for (const MapFile::Placement& placed : *list) {
            if (IsBuried(map, placed.position)) return At(placed.position.x, placed.type + " is inside the ground");
        }
    }
    return {};
}

}  // namespace

std::string BrokenRule(const MapFile& map) {
    for (const auto check : {CheckGround, CheckCheckpoints, CheckPlacements}) {
        if (std::string broken = check(map); !broken.empty()) return broken;
    }
    return {};
}

}  // namespace zentrix
