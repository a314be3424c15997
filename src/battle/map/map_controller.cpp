/*
 * Describes the map and sends in timed enemies from behind the view. OnAuthoringCheck gathers
 * zones, markers and paths from the children. BeginAutoSpawn arms a wave, and SpawnEnemy, given
 * the time passed, counts down and places one enemy at a time until the wave is full.
 */
#include "battle/map/map_controller.h"

#include "battle/camera/camera_controller.h"
#include "battle/layers.h"
#include "battle/pools/pools.h"
#include "data/data_param.h"
#include "data/tables.h"
#include "enemies/base/enemy_base.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/camera_rig.h"
#include "engine/graphics/path.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kSpawnBehindWall = 3;
constexpr int kHighestSpawn = 4;
constexpr float kSpawnClearance = 1.2f;
constexpr float kTallestGround = 20;

// The ground behind the view may stand higher than the camera, and an enemy put inside it would fall through.
Vec2 AboveGround(Vec2 point) {
    // The ray runs from 20 above the point to 20 below it. For a point at height 2, ground at 5
    // lifts it to 6.2, while ground at -3 leaves it at 2. Without a hit the point stays as it is.
    const RaycastHit ground = Physics::Raycast(point + Vec2{0, kTallestGround}, {0, -1}, 2 * kTallestGround,
                                               {Layer::Ground, Layer::PlainGround});
    return {point.x, ground ? std::max(point.y, ground.point.y + kSpawnClearance) : point.y};
}

ObjectPoolerHaveScript& SpawnPool(bool secondKind) {
    const ObjectPoolManagerHaveScript& pools = TypedPools();
    if (DataParam::indexStage == 0) return secondKind ? *pools.enemy5Pooler : *pools.enemy1Pooler;
    // The first half of this chapter's maps has a single kind, so secondKind makes no difference
    // there.
    if (DataParam::indexStage == 2 && DataParam::indexMap < kMapsPerChapter / 2) return *pools.enemyM2Pooler;
    return secondKind ? *pools.enemyN2Pooler : *pools.enemyN1Pooler;
}

}  // namespace

void MapController::OnAuthoringCheck() {
    checkpointZones = Object().GetAllBelow<CameraZone>();
    autoSpawnEnemys = Object().GetAllBelow<AutoSpawnEnemy>();
    enemyPaths = Object().GetAllBelow<Path>();
    // Needs both markers to be set.
    distanceMap = std::abs(endMap->Position().x - pointBeginPlayer->Position().x);
}

float MapController::RightEdge(int zone) const {
    return checkpointZones.at(zone)->RightEdge();
}

void MapController::BeginAutoSpawn(bool autoSpawn) {
    autoSpawn_ = autoSpawn;
    countspawn_ = 0;
    // The first enemy, too, waits a full delay.
    timeDelay_ = timeDelayMax;
}

void MapController::SpawnEnemy(float deltaTime) {
    // The countdown is the last test, so time does not run while spawning is off, in a red zone or
    // after the last enemy. With the default values, three enemies come about 1.25 seconds apart.
    if (isRedZone || !autoSpawn_ || countspawn_ == maxSpawn || (timeDelay_ -= deltaTime) > 0) return;
    timeDelay_ = timeDelayMax;
    ++countspawn_;

    const CameraController& camera = *CameraController::instance;
    EnemyBase& enemy = SpawnPool(moreTypeE && Random::Int(0, 1) == 1).GetEnemyPooledObject();
    // A whole number from 0 to 4 above the camera's centre, before AboveGround corrects it.
    const auto height = static_cast<float>(Random::Int(0, kHighestSpawn));
    enemy.SetPosition(AboveGround({camera.WallX(kLeftWall) - kSpawnBehindWall, camera.Position().y + height}));
    enemy.Init();
    enemy.enemyAutoSpawn = true;
    if (!camera.CheckPoint()) enemy.HoldCamera();
    // Comes last, so that the enemy is in place and marked before it becomes active.
    enemy.SetActive(true);
}

}  // namespace zentrix
