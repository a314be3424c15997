#pragma once

namespace zentrix {

class MainMenuController;
class MenuController;
class SceneObject;

// The island with its chapters and every button round it.
void BuildMainScreen(SceneObject& parent, MainMenuController& main, MenuController& menu);
// The coin and gem counters and the settings button, which stay above the full screens.
void BuildCounters(SceneObject& parent, MainMenuController& main);
void BuildConfirmBox(SceneObject& parent, MainMenuController& main);

}  // namespace zentrix
