/*
 * Creates the objects a battle needs: the supplies that are made once, and the battle itself from
 * its template with its screen.
 */
#include "scenes/play_scene.h"

#include "battle/game_controller.h"
#include "battle/hud/battle_screen.h"
#include "battle/mission_controller.h"
#include "battle/pools/pools.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "scenes/map_loader.h"

namespace zentrix {

void BuildBattleSupplies() {
    World::Create("ObjectPoolerManager").Add<ObjectPoolerManager>();
    World::Create("ObjectPoolManagerHaveScript").Add<ObjectPoolManagerHaveScript>();
    World::Create("MissionController").Add<MissionController>();
}

void BuildPlayScene() {
    GameController& game = *Templates::Instantiate("battle/battle").Get<GameController>();
    // The game gets the loader as a function to call. Without the explicit return type the lambda
    // would return a copy of the controller.
    game.placeMap = [](int chapter, int map) -> MapController& { return LoadMap(chapter, map); };
    BuildBattleScreen(World::Create("BattleScreen"), game);
}

}  // namespace zentrix
