#include "menus/equipment/equipment_item.h"

#include "data/data_utils.h"
#include "menus/items/popup_item_infomation.h"
#include "menus/main/main_menu_controller.h"

namespace zentrix {

EquipmentItem& EquipmentItem::Build(SceneObject& parent, std::string name, Box box) {
    const ItemFrame frame = AddItemFrame(parent, std::move(name), box);
    SceneObject& root = *frame.root;
    const float side = box.w;
    auto& cell = root.Add<EquipmentItem>();
    cell.frame_ = frame;
    cell.btnItem = &root.Add<Button>();
    cell.imgSingleSelect = &AddImage(root, "Selected", {0, 0, side + 14, side + 14}, "selection");
    cell.progress_ = AddBar(root, "Progress", {0, 12 - side / 2, side - 10, 24});
    cell.stars_ = AddStars(root, "Stars", {0, 13 - side / 2, side * 0.8f, side * 0.19f}, DataUtils::MAX_STARS);
    const Box corner{side / 2 - 14, side / 2 - 14, 34, 34};
    cell.wornMark_ = &AddImage(root, "Worn", corner, "menu/meta/worn_mark").Object();
    AddLabel(*cell.wornMark_, "Label", {-1, 2, 24, 24}, "E", 19);
    cell.imgMultiSelect = &AddImage(root, "Chosen", {0, 0, side - 8, side - 8}, "rounded");
    cell.imgMultiSelect->color = palette::kInk.WithAlpha(0.55f);
    AddImage(cell.imgMultiSelect->Object(), "Check", {}, "check");
    cell.imgSingleSelect->SetActive(false);
    cell.imgMultiSelect->SetActive(false);
    cell.Show(nullptr);
    return cell;
}

void EquipmentItem::Show(ItemRef item) {
    itemData = std::move(item);
    wornMark_->SetActive(itemData && itemData->isEquipped);
    stars_.root->SetActive(itemData && itemData->isUnlock);
    progress_.root->SetActive(itemData && !itemData->isUnlock);
    if (!itemData) return frame_.Show("frame_empty", "");

    ShowItem(frame_, *itemData);
    stars_.Set(itemData->curStar + 1);
    const int needed = DataUtils::GetPiceByStar(*itemData, false);
    progress_.Set(itemData->pices, needed);
    progress_.fill->SetSprite(KitSprite(itemData->pices >= needed ? "bar_green" : "bar_blue"));
    if (itemData->pices > needed) progress_.label->SetText(std::to_string(itemData->pices));
}

void EquipmentItem::ShowItemInfo() const {
    if (itemData) MainMenuController::Instance->pItemInfo->ShowItemInfo(itemData->id, itemData->Rarity(), true);
}

}  // namespace zentrix
