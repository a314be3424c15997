/*
 * Builds the battle's canvas from back to front: panel, controls, then loading cover. Pointers to
 * the parts are stored in game and panel along the way, and uiPanel is set before the controls are
 * laid out.
 */
#include "battle/hud/battle_screen.h"

#include "battle/hud/hud_events.h"
#include "battle/hud/hud_layout.h"

namespace zentrix {
namespace {

SceneObject& AddStartSign(SceneObject& parent) {
    SceneObject& sign = AddHudImage(parent, "start_sign", {-40, 110}).Object();
    AddLabel(sign, "Label", {10, 2, 300, 96}, "出发！", 78);
    Animated(sign, "start_sign").Add<PlaysOnce>();
    return sign;
}

}  // namespace

void BuildBattleScreen(SceneObject& parent, GameController& game) {
    parent.Add<Canvas>(10);
    UIPanel& panel = AddNode(parent, "Panel", kWholeView).Add<UIPanel>();
    game.uiPanel = &panel;
    // Above the panel, whose overlays would tint them. A result hides them.
    game.uiDisplay = &AddNode(parent, "Controls", kWholeView);

    LayOutControls(*game.uiDisplay, game, panel);
    LayOutAlerts(panel);
    LayOutStatus(panel);
    game.letgo = &AddStartSign(panel.Object());
    LayOutResults(panel);

    // Added last so that it lies over both the panel and the controls.
    Image& cover = AddImage(parent, "Loading", kWholeView, "solid");
    cover.color = palette::kInk;
    panel.loadingPanel = &cover.Object();
}

}  // namespace zentrix
