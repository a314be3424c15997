/*
 * Shows either the notice or the starter pack, according to pType. The type, the message and
 * addBtn are read in OnSwitchedOn, so a caller sets them before switching the popup on; a later
 * change to them does not show. ClosePopup clears pType, and going off clears addBtn, so both have
 * to be set anew for the next popup.
 */
#include "menus/popups/popup_manager.h"

#include "menus/shop/popup_starter_pack.h"

namespace zentrix {

PopupManager& PopupManager::Build(SceneObject& parent) {
    SceneObject& root = AddNode(parent, "Popups");
    root.SetActive(false);
    auto& self = root.Add<PopupManager>();
    self.pStarterPack = &PopupStarterPack::Build(self);

    const Modal notice = AddModal(root, "Notice", "提示", {640, 440}, PanelLook::dark);
    self.pNoti = &notice.root.Add<PopupNotify>();
    AddImage(notice.body, "Well", {0, 42, 560, 236}, "well");
    self.pNoti->txtContent = &AddText(notice.body, "Message", {0, 42, 520, 190}, "", 38, palette::kWhite);
    SceneObject& row = AddGrid(notice.body, "Buttons", {0, -136}, {264, 76}, {24, 0}).Object();
    Button& ok = AddButton(row, "Ok", {0, 0, 264, 76}, "确定", Hue::blue);
    for (Button* button : {&ok, &notice.close}) OnClick(*button, self, &PopupManager::ClosePopup);

    Button& second = AddButton(row, "Add", {0, 0, 264, 76}, "");
    self.add = &second.Object();
    self.addBtnText = &LabelOf(second);
    second.onClick.Connect(self, [&self] {
        // Closed first, since the action may open another notice.
        self.ClosePopup();
        self.addAction();
    });
    return self;
}

void PopupManager::OnSwitchedOn() {
    using enum POPUP_TYPE;
    add->SetActive(addBtn);
    // NOTIFY ignores mess_ and shows its fixed text, so a message of the caller's own needs
    // MAP_NOTI.
    pNoti->ShowNoti(pType == NOTIFY ? "Coming Soon." : mess_);
    pNoti->SetActive(pType == MAP_NOTI || pType == NOTIFY);
    pStarterPack->SetActive(pType == STARTER_PACK);
}

void PopupManager::OnSwitchedOff() {
    pNoti->SetActive(false);
    pStarterPack->SetActive(false);
    addBtn = false;
}

void PopupManager::ClosePopup() {
    pType = POPUP_TYPE::NONE;
    SetActive(false);
}

}  // namespace zentrix
