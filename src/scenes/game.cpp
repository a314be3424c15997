#include "scenes/game.h"

#include "battle/components.h"
#include "data/data_controller.h"
#include "enemies/components.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "menus/loading/loading.h"
#include "publisher/ads/ads.h"
#include "publisher/demo/demo_scenes.h"
#include "publisher/kit/kit_reset.h"
#include "scenes/menu_scene.h"
#include "scenes/play_scene.h"

namespace zentrix {

Game::Game(const AppOptions& options, Start start) : app_(options) {
    if (start == Start::BridgeDemo) {
        StartBridgeDemo();
        return;
    }

    RegisterBattleComponents();
    RegisterEnemyComponents();
    World::Create("DataController").Add<DataController>();

    SceneManager& scenes = SceneManager::Get();
    scenes.Add("loading", Loading::Build);
    scenes.Add("menu", BuildMenuScene);
    scenes.Add("play", BuildPlayScene);

    World::Get().KeptRoot().AddChild("Ads").Add<Ads>();

    SceneManager::Load(0);
}

Game::StaticsReset::~StaticsReset() {
    ResetGameData();
    ResetPublisherKit();
}

}  // namespace zentrix
