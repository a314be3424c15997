#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace zentrix {

// A requested change of scene.
struct SceneLoad {
    int buildIndex = 0;
    // While false, the current scene stays.
    bool allowSceneActivation = true;
};

// The game's scenes by build index. A scene is replaced between two frames, never under the code that asked for it.
class SceneManager : public Service<SceneManager> {
public:
    // Scenes take their build indices in the order of these calls.
    void Add(std::string name, std::function<void()> build);

    // A later request replaces one that has not been carried out.
    static std::shared_ptr<SceneLoad> Load(int buildIndex);
    static std::shared_ptr<SceneLoad> Load(std::string_view name);
    // -1 and an empty name before the first scene.
    static int ActiveIndex() { return Get().active_; }
    static std::string_view ActiveName();

    void ApplyPendingLoad();

    // Raised while the old scene is still whole.
    Signal<> unloading;
    // Raised after the creation steps of the new one.
    Signal<> loaded;

private:
    struct Scene {
        std::string name;
        std::function<void()> build;
    };

    std::vector<Scene> scenes_;
    std::shared_ptr<SceneLoad> pending_;
    int active_ = -1;
};

}  // namespace zentrix
