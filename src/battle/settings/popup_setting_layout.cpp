/*
 * Assembles the settings panel in code and wires its controls to a PopupSetting. The component
 * goes onto the canvas before the controls are made, so that they can be connected to it and
 * stored in its fields. The switches get no stored values here, as ShowPanelSetting sets them on
 * each opening.
 */
#include "battle/settings/popup_setting.h"

namespace zentrix {
namespace {

constexpr int kSortOrder = 100;

// The given name goes to the switch, while both rows are called "Row". The switch is returned
// because the caller still has to store and connect it.
Toggle& AddSetting(SceneObject& body, const char* name, float y, std::string_view icon, std::string_view label) {
    SceneObject& row = AddImage(body, "Row", {0, y, 460, 84}, "well_paper").Object();
    AddIcon(row, "Icon", {-176, 0, 56, 52}, icon);
    AddText(row, "Label", {-30, 0, 200, 44}, label, 32, palette::kBrown, Align::Left);
    return AddSwitch(row, name, {152, 0});
}

}  // namespace

PopupSetting& PopupSetting::Build() {
    SceneObject& canvas = AddCanvas("PopupSetting", kSortOrder);
    const Modal modal = AddModal(canvas, "Settings", "设置", {580, 520}, PanelLook::paper);
    auto& self = canvas.Add<PopupSetting>();
    self.gPanelSetting = &modal.root;
    self.txtTitle = &modal.title;
    OnClick(modal.close, self, &PopupSetting::HideSetting);

    self.tgSound = &AddSetting(modal.body, "Sound", 149, "ui/settings/sound", "音效");
    self.tgSound->onValueChanged.Connect(self, [&self](bool on) { self.ChangeSound(on); });
    // At y 55 this row lies 94 below the one at 149, which leaves a gap of 10 between rows 84
    // high.
    self.tgMusic = &AddSetting(modal.body, "Music", 55, "ui/settings/music", "音乐");
    self.tgMusic->onValueChanged.Connect(self, [&self](bool on) { self.ChangeMusic(on); });

    // Two buttons of 222 and a gap of 16 make 460, the width of the setting rows above.
    SceneObject& row = AddGrid(modal.body, "Buttons", {0, -38}, {222, 68}, {16, 0}).Object();
    OnClick(AddButton(row, "RateUs", {0, 0, 222, 68}, "给我们评分", Hue::blue, "star_on"), self, &PopupSetting::RateUs);
    self.txtRateNote = &AddText(modal.body, "RateNote", {0, -94, 500, 30}, "感谢支持！评分需要在手机的应用商店中进行",
                                23, palette::kBrown);
    Button& exit = AddButton(row, "ExitBattle", {0, 0, 222, 68}, "退出战斗", Hue::red);
    OnClick(exit, self, &PopupSetting::ExitBattle);
    // Stored as an object because ShowPanelSetting switches the whole button off in the menu,
    // where there is no battle to leave.
    self.gExitBatle = &exit.Object();
    OnClick(AddButton(modal.body, "Resume", {0, -162, 300, 84}, "继续游戏"), self, &PopupSetting::HideSetting);
    return self;
}

}  // namespace zentrix
