#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace zentrix {

// What a file of assets/maps/ holds (see docs/maps.md), in world units.
struct MapFile {
    // How far above the ground the camera rests.
    static constexpr float kCameraHeight = 2.1f;
    // How far a pit's liquid lies below its lower side.
    static constexpr float kLiquidDrop = 1.2f;

    struct Ground {
        std::vector<Vec2> surface;  // From left to right.
    };
    struct Platform {
        Vec2 left;
        float width = 0;
    };
    // The gap between two grounds.
    struct Pit {
        float left = 0;
        float right = 0;
        float rim = 0;  // The height of its lower side.

        // The height of its liquid's surface.
        float Liquid() const { return rim - kLiquidDrop; }
    };
    struct Checkpoint {
        float trigger = 0;
        float rightEdge = 0;
        bool autoSpawnEnemy = true;
    };
    // An enemy, a barrier or a prop.
    struct Placement {
        std::string type;
        std::string where;  // Names it in an error.
        Vec2 position;
        std::shared_ptr<Json> properties;
    };

    // Reads "maps/<name>.json" and checks that it can be played. Throws ContentError.
    static MapFile Read(std::string_view name);

    // The height of the ground at x; nothing over a pit.
    std::optional<float> GroundAt(float x) const;
    std::vector<Pit> Pits() const;
    // A height below everything that the camera can see.
    float Floor() const;
    // The ground as a closed shape that reaches down to the floor.
    std::vector<Vec2> Outline(const Ground& ground) const;
    // A smoothed copy of the ground that bridges the pits, where the camera rests along the map.
    std::vector<Vec2> GroundRail() const;
    // The same, lowered before each pit and over it so that its liquid shows well before the lip.
    std::vector<Vec2> CameraRail() const;

    std::string name;
    std::shared_ptr<Json> properties;
    Vec2 start;  // On the ground.
    std::vector<Ground> grounds;
    std::vector<std::vector<Vec2>> blocks;
    std::vector<Platform> platforms;
    std::vector<Checkpoint> checkpoints;
    std::vector<std::vector<Vec2>> paths;
    std::vector<Placement> enemies;
    std::vector<Placement> barriers;
    std::vector<Placement> props;
};

}  // namespace zentrix
