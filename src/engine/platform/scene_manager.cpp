/*
 * Records a requested scene change in pending_ and carries it out only in ApplyPendingLoad, once
 * the request allows it.
 */
#include "engine/platform/scene_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace zentrix {

void SceneManager::Add(std::string name, std::function<void()> build) {
    scenes_.push_back({std::move(name), std::move(build)});
}

std::shared_ptr<SceneLoad> SceneManager::Load(int buildIndex) {
    return Get().pending_ = std::make_shared<SceneLoad>(SceneLoad{buildIndex});
}

std::shared_ptr<SceneLoad> SceneManager::Load(std::string_view name) {
    const std::vector<Scene>& scenes = Get().scenes_;
    // An unknown name gives the index one past the last scene, for which at() in ApplyPendingLoad
    // throws unless a scene was added since.
    return Load(static_cast<int>(std::ranges::find(scenes, name, &Scene::name) - scenes.begin()));
}

std::string_view SceneManager::ActiveName() {
    if (ActiveIndex() < 0) return {};
    return Get().scenes_[static_cast<std::size_t>(ActiveIndex())].name;
}

void SceneManager::ApplyPendingLoad() {
    if (!pending_ || !pending_->allowSceneActivation) return;
    // Cleared before the handlers and build run, so a Load made by them stays for the next call.
    const int buildIndex = std::exchange(pending_, nullptr)->buildIndex;
    const Scene& scene = scenes_.at(static_cast<std::size_t>(buildIndex));

    unloading.Raise();
    World::Get().ReplaceScene([&] {
        // Set first, so that build already sees the new scene as the active one.
        active_ = buildIndex;
        scene.build();
    });
    Log::Info("scene {}", scene.name);
    loaded.Raise();
}

}  // namespace zentrix
