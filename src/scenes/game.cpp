#include "scenes/game.h"

#include "battle/components.h"
#include "battle/sound/sound_controller.h"
#include "data/data_controller.h"
#include "enemies/components.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "publisher/ads/ads.h"
#include "publisher/demo/demo_scenes.h"
#include "publisher/kit/kit_reset.h"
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
    scenes.Add("loading", [] {});

    scenes.Add("menu", [] {
        World::Create("SoundController").Add<SoundController>();
        BuildBattleSupplies();
    });

    scenes.Add("play", BuildPlayScene);

    World::Get().KeptRoot().AddChild("Ads").Add<Ads>();

    SceneManager::Load(0);
}

Game::StaticsReset::~StaticsReset() {
    ResetGameData();
    ResetPublisherKit();
}

}  // namespace zentrix
