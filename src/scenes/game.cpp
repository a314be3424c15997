/*
 * Sets up the game, or just the bridge demo, and clears shared state at the end. A normal start
 * registers the components, creates the data controller, adds the scenes and the ads object, and
 * then loads the first scene.
 */
#include "scenes/game.h"

#include <array>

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
namespace {

// In the order of their build indices.
const std::array<std::pair<std::string_view, void (*)()>, 3> kScenes{{
    {"loading", [] { Loading::Build(); }},
    {"menu", BuildMenuScene},
    {"play", BuildPlayScene},
}};

}  // namespace

Game::Game(const AppOptions& options, Start start) : app_(options) {
    if (start == Start::BridgeDemo) {
        StartBridgeDemo();
        // The demo skips all the setup below, so it can't count on the game's components or
        // scenes.
        return;
    }

    RegisterBattleComponents();
    RegisterEnemyComponents();
    World::Create("DataController").Add<DataController>();

    SceneManager& scenes = SceneManager::Get();
    // The order of adding follows the table, whose first entry, "loading", is the one Load(0)
    // below means.
    for (const auto& [name, build] : kScenes) scenes.Add(std::string(name), build);

    World::Get().KeptRoot().AddChild("Ads").Add<Ads>();

    SceneManager::Load(0);
}

std::vector<std::string_view> Game::SceneNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, build] : kScenes) names.push_back(name);
    return names;
}

// Ties the reset to the life of the object: game data goes first, then the publisher kit.
Game::StaticsReset::~StaticsReset() {
    ResetGameData();
    ResetPublisherKit();
}

}  // namespace zentrix
