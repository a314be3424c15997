#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/application.h"

namespace zentrix {

enum class Start { Game, BridgeDemo };

// The whole game: the engine with the game's components, scenes and lasting objects, about to enter the loading scene.
// Ending it quits, saves and leaves nothing behind, so that another can start in the same process.
class Game {
public:
    explicit Game(const AppOptions& options, Start start = Start::Game);

    Application& App() { return app_; }

    // Those of the game, not of the bridge's demonstration.
    static std::vector<std::string_view> SceneNames();

private:
    // Declared first, to end after the application.
    struct StaticsReset {
        ~StaticsReset();
    } staticsReset_;

    Application app_;
};

}  // namespace zentrix
