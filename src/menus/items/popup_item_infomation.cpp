#include "menus/items/popup_item_infomation.h"

#include "data/data_utils.h"
#include "menus/main/main_menu_controller.h"

namespace zentrix {

PopupItemInfomation& PopupItemInfomation::Build(SceneObject& parent) {
    const Modal modal = AddModal(parent, "ItemInfo", "物品信息", {460, 650});
    auto& popup = modal.root.Add<PopupItemInfomation>();
    popup.card_ = ItemCard(modal.body, "Card", {0, 34}, 390);
    popup.wornBanner_ = &AddImage(modal.body, "Worn", {0, 116, 390, 40}, "banner_orange").Object();
    AddLabel(*popup.wornBanner_, "Label", {0, 1, 300, 32}, "当前装备", 24);
    OnClick(modal.close, popup, &PopupItemInfomation::HidePopup);
    OnClick(AddButton(modal.body, "BuyMoreParts", {0, -246, 260, 68}, "获取更多", Hue::green, "piece"), popup,
            &PopupItemInfomation::BuyMoreParts);
    return popup;
}

void PopupItemInfomation::ShowItemInfo(std::string_view id, eLevel rarity, bool equipped) {
    ItemData item = ItemData::Pile(id, rarity);
    // A worn item counts as unlocked, so the card shows stars instead of the label for pieces.
    item.isUnlock = item.isEquipped = equipped;
    const ItemRef owned = DataUtils::dicAllEquipment.Find(item.Key());
    card_.Show(owned ? *owned : item, StatStyle::popup);
    card_.Parts().root->SetActive(!equipped);
    wornBanner_->SetActive(equipped);
    // Has to come after card_.Show, which fills the bar and would overwrite the text.
    if (!owned) card_.Parts().label->SetText("0");
    SetActive(true);
}

void PopupItemInfomation::BuyMoreParts() {
    // Panels are closed first, so that the shop opened next stays visible.
    MainMenuController::Instance->HideAllPanel();
    MainMenuController::Instance->ShowShop(0);
}

}  // namespace zentrix
