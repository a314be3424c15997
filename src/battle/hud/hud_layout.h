#pragma once

#include <string>
#include <string_view>

#include "battle/game_controller.h"
#include "battle/hud/ui_panel.h"
#include "engine/animation/animator.h"

namespace zentrix {

// The parts of the battle's screen. Each fills its fields of the panel.
void LayOutControls(SceneObject& root, GameController& game, UIPanel& panel);
void LayOutStatus(UIPanel& panel);
void LayOutAlerts(UIPanel& panel);
void LayOutResults(UIPanel& panel);

// A sprite of assets/art/battle/hud.svg, in an object of the same name.
inline Image& AddHudImage(SceneObject& parent, const std::string& sprite, Box box = {}) {
    return AddImage(parent, sprite, box, "battle/hud/" + sprite);
}

// Switches a finished object off, to play assets/animations/hud/<clips>.json whenever it is switched on.
inline SceneObject& Animated(SceneObject& object, const std::string& clips) {
    object.SetActive(false);
    object.Add<Animator>().Load("hud/" + clips);
    return object;
}

}  // namespace zentrix
