/*
 * Builds and draws one cell, either from an item or as a vacant frame for a kind. Show and
 * ShowVacant set the frame and then let CheckItemUnlock choose what lies on it: stars for a
 * crafted item, a progress bar for pieces, neither for a vacant cell. The owner switches the
 * selection marks and connects the button.
 */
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
    // The bar and the star plate share the lower edge; CheckItemUnlock shows at most one of them.
    cell.imgProgress_ = AddBar(root, "Progress", {0, 12 - side / 2, side - 10, 24});
    cell.starPlate_ = &AddImage(root, "StarPlate", {0, 12 - side / 2, side - 6, 24}, "bar_track").Object();
    cell.stars_ = AddStars(*cell.starPlate_, "Stars", {0, 1, side - 16, side * 0.19f}, DataUtils::MAX_STARS);
    const Box corner{side / 2 - 14, side / 2 - 14, 34, 34};
    cell.imgQuantity_ = &AddImage(root, "Worn", corner, "menu/meta/worn_mark").Object();
    AddLabel(*cell.imgQuantity_, "Label", {-1, 2, 24, 24}, "E", 19);
    cell.imgMultiSelect = &AddImage(root, "Chosen", {0, 0, side - 8, side - 8}, "rounded");
    cell.imgMultiSelect->color = palette::kInk.WithAlpha(0.55f);
    AddImage(cell.imgMultiSelect->Object(), "Check", {}, "check");
    cell.imgSingleSelect->SetActive(false);
    cell.imgMultiSelect->SetActive(false);
    return cell;
}

void EquipmentItem::Show(ItemRef item) {
    itemData = std::move(item);
    // Kept because the item's own key can change later, while the owner still looks the cell up by
    // this one.
    itemKey = itemData->Key();
    ShowItem(frame_, *itemData);
    // Undoes the faded icon that ShowVacant leaves on a reused cell.
    frame_.icon->color = palette::kWhite;
    CheckItemUnlock();
}

void EquipmentItem::ShowVacant(eType kind) {
    itemData = nullptr;
    frame_.Show("frame_empty", DataUtils::GetSpriteByName(ItemId(kind, 1).substr(0, 1)));
    frame_.icon->color = palette::kWhite.WithAlpha(0.45f);
    CheckItemUnlock();
}

void EquipmentItem::CheckItemUnlock() const {
    imgQuantity_->SetActive(itemData && itemData->isEquipped);
    starPlate_->SetActive(itemData && itemData->isUnlock);
    imgProgress_.root->SetActive(itemData && !itemData->isUnlock);
    if (!itemData) return;

    // curStar counts from 0: a value of 2 lights three stars.
    stars_.Set(itemData->curStar + 1);
    imgProgress_.Set(itemData->pices, DataUtils::GetPiceByStar(*itemData, false));
    imgProgress_.fill->SetSprite(KitSprite(GetPercent() >= 1 ? "bar_green" : "bar_blue"));
    // With a surplus the label gives the bare count: 12 pieces where 10 are needed read 12.
    if (GetPercent() > 1) imgProgress_.label->SetText(std::to_string(itemData->pices));
}

// Needs itemData. The casts keep the fraction: 9 of 10 pieces give 0.9, where integers would give
// 0.
float EquipmentItem::GetPercent() const {
    return static_cast<float>(itemData->pices) / static_cast<float>(DataUtils::GetPiceByStar(*itemData, false));
}

void EquipmentItem::ShowItemInfo() const {
    if (itemData) MainMenuController::Instance->pItemInfo->ShowItemInfo(itemData->id, itemData->Rarity(), true);
}

}  // namespace zentrix
