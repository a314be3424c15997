/*
 * Sets the limit two units right of the last entry in autoSpawnEnemys, and gives none on other
 * maps or while isDestroyBoss is false.
 */
#include "battle/hero/boss_wall.h"

#include "battle/game_controller.h"
#include "battle/map/map_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"

namespace zentrix {

std::optional<float> BossWallX() {
    const GameController& game = *GameController::instance;
    if (DataParam::indexStage != 1 || DataParam::indexMap != kMapsPerChapter - 1 || !game.isDestroyBoss) return {};
    return game.currentMap->autoSpawnEnemys.back()->Position().x + 2;
}

}  // namespace zentrix
