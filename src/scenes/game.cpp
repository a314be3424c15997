#include "scenes/game.h"

#include "engine/platform/scene_manager.h"

namespace zentrix {

Game::Game(const AppOptions& options) : app_(options) {
    SceneManager& scenes = SceneManager::Get();
    scenes.Add("loading", [] {});

    scenes.Add("menu", [] {});

    scenes.Add("play", [] {});

    SceneManager::Load(0);
}

Game::StaticsReset::~StaticsReset() {}

}  // namespace zentrix
