#pragma once

#include <vector>

#include "engine/core/component.h"

namespace zentrix {

class CameraZone;
class Path;

// Marks a checkpoint at which extra enemies come in from behind.
class AutoSpawnEnemy : public Component {
public:
    bool autoSpawnEnemy = true;
};

// Describes a map to the rest of the battle, and brings in its timed enemies.
class MapController : public Component {
public:
    // A pit's kill zone begins this far below its lower side.
    static constexpr float kKillDepth = 1.9f;

    bool isRedZone = false;
    bool isVIPProtect = false;
    bool haveMiniBoss = false;
    bool haveBoss = false;
    float distanceMap = 0;
    SceneObject* pointBeginPlayer = nullptr;
    SceneObject* endMap = nullptr;
    // One marker for each zone, both from left to right.
    std::vector<CameraZone*> checkpointZones;
    std::vector<AutoSpawnEnemy*> autoSpawnEnemys;
    std::vector<Path*> enemyPaths;
    // What shows of each pit: its mouth, from below its liquid up to the higher of its sides.
    std::vector<Rect> pits;

    bool moreTypeE = true;  // the timed spawn draws from two kinds
    float timeDelayMax = 1.25f;
    int maxSpawn = 3;

    // Collects the three lists from the children, in their order, and measures the map.
    void OnAuthoringCheck() override;

    // The world x at which the view stops for a zone.
    float RightEdge(int zone) const;

    void BeginAutoSpawn(bool autoSpawn);
    void ResetAutoSpawn() { autoSpawn_ = false; }
    void SpawnEnemy(float deltaTime);

private:
    bool autoSpawn_ = false;
    int countspawn_ = 0;
    float timeDelay_ = 0;
};

}  // namespace zentrix
