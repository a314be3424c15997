/*
 * Keeps the cells in step with the player's inventory and draws the screen from a small state: the
 * tab, the selected entry, the multi-select mode and the entries chosen in it. Clicks on tabs and
 * cells change that state and end in Draw, which works out the whole view anew. RefreshInventory
 * runs when the screen comes on, or when the inventory changes while it is on, and matches cells
 * to entries by key before drawing.
 */
#include "menus/equipment/equipment_manager.h"

#include <algorithm>

#include "data/data_controller.h"
#include "data/data_utils.h"
#include "engine/platform/input.h"
#include "menus/equipment/disassemble_manager.h"
#include "menus/equipment/equipment_item.h"
#include "menus/equipment/piece_offer.h"

namespace zentrix {
namespace {

// The order of the tabs after the first, which holds the pieces, and of the cells.
constexpr std::array kKindOrder{eType::WEAPON, eType::ARMOR, eType::GLOVES, eType::HELMET, eType::BAG, eType::SHOES};

// Compares the entry itself as well as its key, so a different entry stored under the same key
// does not count.
bool IsOwned(const ItemRef& item) {
    return DataUtils::dicAllEquipment.Find(item->Key()) == item;
}

}  // namespace

// The pop-ups lie in the overlay, outside this screen, so they are closed here: one directly, the
// other through ChooseItem. The screen next opens on the first tab with nothing chosen.
void EquipmentManager::OnSwitchedOff() {
    disassembleManager_->ClosePopup();
    DoCancelDisassemble();
    ChooseTab(0);
}

void EquipmentManager::OnFrame(float) {
    if (Input::Pressed(Key::Space)) SortingItem();
}

void EquipmentManager::RefreshInventory() {
    // Walks a copy, because DestroyItemByKey erases from lstAllChild_ during the loop.
    for (const EquipmentItem* cell : std::vector(lstAllChild_)) {
        if (IsOwned(cell->itemData)) continue;
        RemoverThisItem(cell->itemData);
        // Uses the key stored in the cell, since that is what the search compares; the entry's own
        // key may have changed.
        DestroyItemByKey(cell->itemKey);
    }
    // Putting an item on or taking it off changes its key.
    for (EquipmentItem* cell : lstAllChild_) {
        cell->Show(cell->itemData);
        cell->Object().name = cell->itemKey;
    }
    // Must follow the renewal of the keys: an item just put on would still be listed under its old
    // key, and a second cell would be built for it.
    InitAllItems();
    SortingItem();
    if (itemSelected_ && !IsOwned(itemSelected_)) itemSelected_ = nullptr;
    Draw();
}

void EquipmentManager::InitAllItems() {
    for (const auto& [key, item] : DataUtils::dicAllEquipment) CheckInitNewItem(item);
}

void EquipmentManager::CheckInitNewItem(const ItemRef& item) {
    if (IsItemHasInit(item->Key())) return;
    auto& cell = EquipmentItem::Build(trContain_->content->Object(), item->Key(), {0, 0, kCellSide, kCellSide});
    cell.Show(item);
    cell.btnItem->onClick.Connect(*this, [this, &cell] { OnCellClicked(cell.itemData); });
    lstAllChild_.push_back(&cell);
}

bool EquipmentManager::IsItemHasInit(std::string_view key) const {
    return std::ranges::find(lstAllChild_, key, &EquipmentItem::itemKey) != lstAllChild_.end();
}

void EquipmentManager::RemoverThisItem(const ItemRef& item) const {
    for (EquipmentItem* cell : lstAllChild_) {
        if (cell->itemData == item) cell->SetActive(false);
    }
}

void EquipmentManager::DestroyItemByKey(const std::string& key) {
    const auto cell = std::ranges::find(lstAllChild_, key, &EquipmentItem::itemKey);
    if (cell == lstAllChild_.end()) return;
    (*cell)->Object().Destroy();
    lstAllChild_.erase(cell);
}

void EquipmentManager::SortingItem() {
    // Sorts by position in kKindOrder, weapons at 0 and shoes at 5; being stable, it keeps the
    // present order within a kind.
    std::ranges::stable_sort(lstAllChild_, {},
                             [](EquipmentItem* cell) { return std::ranges::find(kKindOrder, cell->itemData->Kind()); });
    for (int i = 0; EquipmentItem * cell : lstAllChild_) cell->Object().SetSiblingIndex(i++);
}

void EquipmentManager::ChooseTab(int tab) {
    // Numbers outside the tabs fall back to the pieces. Multi-select stays on across tabs, with
    // the entries chosen so far.
    tabSelected_ = tab >= 1 && tab <= kKindCount ? tab : 0;
    trContain_->ScrollTo(0);
    ChooseItem(nullptr);
}

void EquipmentManager::ChooseItem(ItemRef item) {
    HideBuyMore();
    itemSelected_ = std::move(item);
    Draw();
}

void EquipmentManager::HideBuyMore() const {
    gBuyMore_->SetActive(false);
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

// In multi-select a second click takes the entry out again, and worn items are passed over.
void EquipmentManager::OnCellClicked(const ItemRef& item) {
    if (!isMultiSell_) return ChooseItem(item);
    if (item->isEquipped) return;
    if (!RemoveItemFromList(item)) AddItemToList(item);
    Draw();
}

void EquipmentManager::ShowItemTypeSelect(std::string_view kind) const {
    for (EquipmentItem* cell : lstAllChild_) {
        const ItemData& item = *cell->itemData;
        // Crafted items appear on the tab of their kind, piles on the first tab, and a pile with
        // no pieces on neither.
        cell->SetActive(item.isUnlock ? item.type == kind : kind == ALL_EQUIP && item.pices > 0);
    }
}

// Empty slots fill up the first page, so that a few cells stay at its upper left.
void EquipmentManager::ChildAlignment() const {
    // Counts the cells' own switches, so ShowItemTypeSelect must have set them first.
    const auto totalEnable = std::ranges::count_if(lstAllChild_, &Component::IsActiveSelf);
    emptyHint_->SetActive(totalEnable == 0);
    // With 3 cells shown, slots 0 to 2 are hidden and 3 to 19 stay, which fills 20 places. With
    // none shown the slots all go and the hint stands alone.
    for (int i = 0; SceneObject * slot : emptySlots_) slot->SetActive(totalEnable > 0 && i++ >= totalEnable);
}

void EquipmentManager::Draw() {
    btnTabs_.Select(tabSelected_);
    ShowItemTypeSelect(tabSelected_ == 0 ? std::string(ALL_EQUIP) : ToString(kKindOrder.at(tabSelected_ - 1)));
    ChildAlignment();
    for (EquipmentItem* cell : lstAllChild_) {
        const ItemRef& item = cell->itemData;
        cell->imgSingleSelect->SetActive(item == itemSelected_);
        cell->imgMultiSelect->SetActive(std::ranges::count(lstAllItemSell_, item) > 0);
        cell->btnItem->tint = isMultiSell_ && item->isEquipped ? Button::kGreyed : palette::kWhite;
    }

    btnMultiSelect_->SetActive(!isMultiSell_);
    gSellGroup_->SetActive(isMultiSell_);
    txtSellValue_->SetText(DataUtils::FormatAmount(DisassemblyValue(lstAllItemSell_)));
    txtWorkshop_->SetText(isMultiSell_ ? "勾选要分解的物品\n已装备的物品不能分解"
                                       : "选择一件物品\n集齐碎片即可制作，满星装备可以进阶");
    UpdateTextDes();
}

void EquipmentManager::UpdateTextDes() const {
    workshop_->SetActive(!itemSelected_);
    details_->SetActive(itemSelected_ != nullptr);
    if (!itemSelected_) return;
    FillEquipmentInfo(*itemSelected_);
    DrawActions(*itemSelected_);
    UpdateStar(*itemSelected_);
}

void EquipmentManager::FillEquipmentInfo(const ItemData& entry) const {
    itemSelectInfo_.Show(entry, StatStyle::selected);
    const ItemRef worn = DataUtils::WornItem(entry.Kind());
    itemEquipInfo_.Root().SetActive(worn != nullptr);
    if (worn) itemEquipInfo_.Show(*worn, StatStyle::plain);
    nothingWorn_->SetActive(!worn);
    nothingWornIcon_->SetSprite(DataUtils::GetSpriteByName(entry.id.substr(0, 1)));
}

void EquipmentManager::DrawActions(const ItemData& item) const {
    // Enough pieces do not suffice: when the crafted item is owned already, GetMore takes Craft's
    // place, even with 12 pieces where 10 are needed.
    const bool craftable = !item.isUnlock && item.pices >= DataUtils::GetPiceByStar(item, false) &&
                           !DataUtils::OwnsCrafted(item.id, item.Rarity());
    btnUnlock_->SetActive(craftable);
    btnGetMore_->SetActive(!item.isUnlock && !craftable);
    btnRemove_->SetActive(!item.isUnlock);

    btnReplace_->SetActive(item.isUnlock);
    btnReplace_->interactable = !item.isEquipped;
    SetHue(*btnReplace_, item.isEquipped ? Hue::grey : Hue::green);
    LabelOf(*btnReplace_).SetText(item.isEquipped ? "已装备" : "装备");
}

void EquipmentManager::UpdateStar(const ItemData& item) const {
    btnUpgrade_->SetActive(item.isUnlock && DataUtils::IsCanEvolve(item));
    gTextMax_->SetActive(item.isUnlock && !DataUtils::IsCanEvolve(item));
    // True once the last star is reached; from there the button costs pieces instead of coins.
    // UpgradeItem branches on the same test, so both have to change together.
    const bool evolves = !IsReachMaxLevel(item);
    txtUpgrade_->SetText(evolves ? "进阶" : "升级");
    upgradePrice_.icon->SetSprite(KitSprite(evolves ? "piece" : "coin"));
    upgradePrice_.text->SetText(DataUtils::FormatAmount(
        evolves ? DataUtils::GetPiceByStar(item, true) : DataController::UpgradePrice(DataUtils::GetItemPrice(item))));
}

}  // namespace zentrix
