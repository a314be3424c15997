#include "menus/items/popup_item_infomation.h"

#include "data/data_utils.h"
#include "menus/main/main_menu_controller.h"

namespace zentrix {

PopupItemInfomation& PopupItemInfomation::Build(SceneObject& parent) {
    const Modal modal = AddModal(parent, "ItemInfo", "物品信息", {460, 650});
    auto& popup = modal.root.Add<PopupItemInfomation>();
    popup.card_ = ItemCard(modal.body, "Card", {0, 34}, 390);
    modal.close.onClick.Connect(popup, [&popup] { popup.HidePopup(); });
    AddButton(modal.body, "BuyMoreParts", {0, -246, 260, 68}, "获取更多", Hue::blue, "piece")
        .onClick.Connect(popup, [&popup] { popup.BuyMoreParts(); });
    return popup;
}

void PopupItemInfomation::ShowItemInfo(std::string_view id, eLevel rarity, bool equipped) {
    ItemData item = ItemData::Pile(id, rarity);
    item.isUnlock = item.isEquipped = equipped;
    const ItemRef owned = DataUtils::dicAllEquipment.Find(item.Key());
    card_.Show(owned ? *owned : item, StatStyle::popup);
    card_.Parts().root->SetActive(!equipped);
    if (!owned) card_.Parts().label->SetText("0");
    SetActive(true);
}

void PopupItemInfomation::BuyMoreParts() {
    MainMenuController::Instance->HideAllPanel();
    MainMenuController::Instance->ShowShop(0);
}

}  // namespace zentrix
