#pragma once

#include "data/data_param.h"
#include "engine/platform/scene_manager.h"

namespace zentrix {

// Build indices.
enum SceneIndex { kLoadingScene, kMenuScene, kPlayScene };

// Every change of scene goes through the loading scene.
inline void GoToScene(int target) {
    DataParam::nextSceneAfterLoad = target;
    SceneManager::Load(kLoadingScene);
}

}  // namespace zentrix
