#include "menus/equipment/equipment_manager.h"

#include <algorithm>

#include "data/data_controller.h"
#include "data/data_utils.h"
#include "menus/equipment/disassemble_manager.h"
#include "menus/equipment/equipment_item.h"
#include "menus/equipment/piece_offer.h"

namespace zentrix {
namespace {

// The order of the tabs after the first, which holds the pieces, and of the cells.
constexpr std::array kKindOrder{eType::WEAPON, eType::ARMOR, eType::GLOVES, eType::HELMET, eType::BAG, eType::SHOES};

bool IsOwned(const ItemRef& item) {
    return DataUtils::dicAllEquipment.Find(item->Key()) == item;
}

}  // namespace

void EquipmentManager::OnSwitchedOff() {
    disassembleManager_->ClosePopup();
    DoCancelDisassemble();
    ChooseTab(0);
}

void EquipmentManager::RefreshInventory() {
    std::erase_if(cells_, [](EquipmentItem* cell) {
        if (IsOwned(cell->itemData)) return false;
        cell->Object().Destroy();
        return true;
    });
    for (const auto& [key, item] : DataUtils::dicAllEquipment) {
        if (std::ranges::count(cells_, item, &EquipmentItem::itemData) > 0) continue;
        auto& cell = EquipmentItem::Build(list_->content->Object(), key, {0, 0, kCellSide, kCellSide});
        cell.itemData = item;
        cell.btnItem->onClick.Connect(*this, [this, &cell] { OnCellClicked(cell.itemData); });
        cells_.push_back(&cell);
    }
    SortingItem();
    if (itemSelected_ && !IsOwned(itemSelected_)) itemSelected_ = nullptr;
    Draw();
}

void EquipmentManager::SortingItem() {
    std::ranges::stable_sort(cells_, {},
                             [](EquipmentItem* cell) { return std::ranges::find(kKindOrder, cell->itemData->Kind()); });
    for (int i = 0; EquipmentItem * cell : cells_) cell->Object().SetSiblingIndex(i++);
}

void EquipmentManager::ChooseTab(int tab) {
    tabSelected_ = tab;
    list_->ScrollTo(0);
    ChooseItem(nullptr);
}

void EquipmentManager::ChooseItem(ItemRef item) {
    gBuyMore_->SetActive(false);
    itemSelected_ = std::move(item);
    Draw();
}

void EquipmentManager::MultiSelect() {
    isMultiSell_ = true;
    ChooseItem(nullptr);
}

void EquipmentManager::DoCancelDisassemble() {
    isMultiSell_ = false;
    lstAllItemSell_.clear();
    ChooseItem(nullptr);
}

void EquipmentManager::OnCellClicked(const ItemRef& item) {
    if (!isMultiSell_) return ChooseItem(item);
    if (item->isEquipped) return;
    if (std::erase(lstAllItemSell_, item) == 0) lstAllItemSell_.push_back(item);
    Draw();
}

bool EquipmentManager::IsInTab(const ItemData& item) const {
    if (tabSelected_ == 0) return !item.isUnlock && item.pices > 0;
    return item.isUnlock && item.Kind() == kKindOrder.at(tabSelected_ - 1);
}

void EquipmentManager::Draw() {
    tabs_.Select(tabSelected_);
    for (EquipmentItem* cell : cells_) {
        const ItemRef item = cell->itemData;
        cell->Object().name = item->Key();
        cell->Show(item);
        cell->imgSingleSelect->SetActive(item == itemSelected_);
        cell->imgMultiSelect->SetActive(std::ranges::count(lstAllItemSell_, item) > 0);
        cell->btnItem->tint = isMultiSell_ && item->isEquipped ? Button::kGreyed : palette::kWhite;
        cell->SetActive(IsInTab(*item));
    }
    const auto shown = std::ranges::count_if(cells_, &Component::IsActiveSelf);
    emptyHint_->SetActive(shown == 0);
    for (int i = 0; SceneObject * slot : emptySlots_) slot->SetActive(shown > 0 && i++ >= shown);

    btnMultiSelect_->SetActive(!isMultiSell_);
    gSellGroup_->SetActive(isMultiSell_);
    txtSellValue_->SetText(DataUtils::FormatAmount(DisassemblyValue(lstAllItemSell_)));
    txtWorkshop_->SetText(isMultiSell_ ? "勾选要分解的物品\n已装备的物品不能分解"
                                       : "选择一件物品\n集齐碎片即可制作，满星装备可以进阶");

    workshop_->SetActive(!itemSelected_);
    details_->SetActive(itemSelected_ != nullptr);
    if (itemSelected_) FillEquipmentInfo();
}

void EquipmentManager::FillEquipmentInfo() {
    itemSelectInfo_.Show(*itemSelected_, StatStyle::selected);
    const ItemRef worn = DataUtils::WornItem(itemSelected_->Kind());
    itemEquipInfo_.Root().SetActive(worn != nullptr);
    if (worn) itemEquipInfo_.Show(*worn, StatStyle::plain);
    nothingWorn_->SetActive(!worn);
    nothingWornIcon_->SetSprite(DataUtils::GetSpriteByName(itemSelected_->id.substr(0, 1)));
    DrawActions(*itemSelected_);
}

void EquipmentManager::DrawActions(const ItemData& item) {
    const bool craftable = !item.isUnlock && item.pices >= DataUtils::GetPiceByStar(item, false) &&
                           !DataUtils::OwnsCrafted(item.id, item.Rarity());
    btnUnlock_->SetActive(craftable);
    btnGetMore_->SetActive(!item.isUnlock && !craftable);
    btnRemove_->SetActive(!item.isUnlock);

    btnReplace_->SetActive(item.isUnlock);
    btnReplace_->interactable = !item.isEquipped;
    SetHue(*btnReplace_, item.isEquipped ? Hue::grey : Hue::green);
    LabelOf(*btnReplace_).SetText(item.isEquipped ? "已装备" : "装备");

    btnUpgrade_->SetActive(item.isUnlock && DataUtils::IsCanEvolve(item));
    gTextMax_->SetActive(item.isUnlock && !DataUtils::IsCanEvolve(item));
    const bool evolves = item.curStar == kLastStar;
    txtUpgrade_->SetText(evolves ? "进阶" : "升级");
    upgradePrice_.icon->SetSprite(KitSprite(evolves ? "piece" : "coin"));
    upgradePrice_.text->SetText(DataUtils::FormatAmount(
        evolves ? DataUtils::GetPiceByStar(item, true) : DataController::UpgradePrice(DataUtils::GetItemPrice(item))));
}

}  // namespace zentrix
