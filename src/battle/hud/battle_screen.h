#pragma once

namespace zentrix {

class GameController;
class SceneObject;

// Makes `parent` the canvas of the battle, and gives the controller its screen, controls, sticks and start sign.
void BuildBattleScreen(SceneObject& parent, GameController& game);

}  // namespace zentrix
