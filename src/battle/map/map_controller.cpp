#include "battle/map/map_controller.h"

#include "battle/camera/camera_controller.h"
#include "battle/pools/pools.h"
#include "data/data_param.h"
#include "data/tables.h"
#include "enemies/base/enemy_base.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/camera_rig.h"
#include "engine/graphics/path.h"

namespace zentrix {
namespace {

constexpr float kSpawnBehindWall = 3;
constexpr int kHighestSpawn = 4;

ObjectPoolerHaveScript& SpawnPool(bool secondKind) {
    const ObjectPoolManagerHaveScript& pools = TypedPools();
    if (DataParam::indexStage == 0) return secondKind ? *pools.enemy5Pooler : *pools.enemy1Pooler;
    if (DataParam::indexStage == 2 && DataParam::indexMap < kMapsPerChapter / 2) return *pools.enemyM2Pooler;
    return secondKind ? *pools.enemyN2Pooler : *pools.enemyN1Pooler;
}

}  // namespace

void MapController::OnAuthoringCheck() {
    checkpointZones = Object().GetAllBelow<CameraZone>();
    autoSpawnEnemys = Object().GetAllBelow<AutoSpawnEnemy>();
    enemyPaths = Object().GetAllBelow<Path>();
    distanceMap = std::abs(endMap->Position().x - pointBeginPlayer->Position().x);
}

float MapController::RightEdge(int zone) const {
    return checkpointZones.at(zone)->RightEdge();
}

void MapController::BeginAutoSpawn(bool autoSpawn) {
    autoSpawn_ = autoSpawn;
    countspawn_ = 0;
    timeDelay_ = timeDelayMax;
}

void MapController::SpawnEnemy(float deltaTime) {
    if (isRedZone || !autoSpawn_ || countspawn_ == maxSpawn || (timeDelay_ -= deltaTime) > 0) return;
    timeDelay_ = timeDelayMax;
    ++countspawn_;

    const CameraController& camera = *CameraController::instance;
    EnemyBase& enemy = SpawnPool(moreTypeE && Random::Int(0, 1) == 1).GetEnemyPooledObject();
    const auto height = static_cast<float>(Random::Int(0, kHighestSpawn));
    enemy.SetPosition({camera.WallX(kLeftWall) - kSpawnBehindWall, camera.Position().y + height});
    enemy.Init();
    enemy.enemyAutoSpawn = true;
    if (!camera.CheckPoint()) enemy.HoldCamera();
    enemy.SetActive(true);
}

}  // namespace zentrix
