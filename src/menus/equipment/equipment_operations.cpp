/*
 * Carries out the button actions on the selected entry, or on the entries chosen for sale. The
 * conditions are checked here, while the changes to inventory and coins are left to DataUtils.
 * Methods that clear the selection and still need the entry hold their own reference to it, since
 * itemSelected_ is null afterwards.
 */
#include "data/data_controller.h"
#include "data/data_utils.h"
#include "menus/equipment/disassemble_manager.h"
#include "menus/equipment/equipment_manager.h"
#include "menus/equipment/piece_offer.h"
#include "menus/main/main_menu_controller.h"

namespace zentrix {
namespace {

constexpr auto kFixedWeapon = "W7";  // a prototype that cannot be improved

}  // namespace

void EquipmentManager::UnlockThisItem() {
    const ItemRef pile = itemSelected_;
    ChooseItem(nullptr);
    if (pile->pices < DataUtils::GetPiceByStar(*pile, false)) return;
    if (DataUtils::OwnsCrafted(pile->id, pile->Rarity())) return ShowNotice("物品已经存在");
    DataUtils::UnlockThisItem(pile);
    MainMenuController::Instance->ShowCraftItem(ItemData::Crafted(pile->id, pile->Rarity()), "制作成功！");
}

void EquipmentManager::UpgradeItem() {
    if (itemSelected_->id == kFixedWeapon) return ShowNotice("该物品不能升级或进阶");
    // Items with all their stars evolve for pieces; the rest go on to pay coins, and a price equal
    // to the coins is accepted.
    if (!IsReachMaxLevel(*itemSelected_)) return EvolveThisItem(itemSelected_);
    const int price = DataController::UpgradePrice(DataUtils::GetItemPrice(*itemSelected_));
    if (price > DataUtils::playerInfo.coins) return ShowNotice("没有足够的金币升级");
    DataUtils::AddCoinAndGame(-price, 0);
    DataUtils::UpgradeItem(itemSelected_);
    itemSelectInfo_.Celebrate();
}

std::optional<eLevel> EquipmentManager::EvolveItemLevel(eLevel rarity) {
    return rarity == eLevel::Legendary ? std::nullopt : std::optional(NextRarity(rarity));
}

// False for Legendary, which has no next rarity, so EvolveThisItem goes on to the notice about the
// highest level.
bool EquipmentManager::IsExitsItem(const ItemData& item) {
    const auto next = EvolveItemLevel(item.Rarity());
    return next && DataUtils::OwnsCrafted(item.id, *next);
}

// Taken by value: UpgradeItem passes itemSelected_, and ChooseItem below would empty a reference
// to it.
void EquipmentManager::EvolveThisItem(ItemRef item) {
    if (IsExitsItem(*item)) return ShowNotice("物品已经存在");
    if (!EvolveItemLevel(item->Rarity())) return ShowNotice("物品已达最高等级");
    if (DataUtils::PiecesOf(item->id, item->Rarity()) < DataUtils::GetPiceByStar(*item, true)) {
        ShowNotice("物品部件不足");
        // Works because the selection has not been cleared yet; GetMoreItem reads it.
        return GetMoreItem();
    }
    ChooseItem(nullptr);
    DataUtils::EvolveItem(item);
    ShowNotice(item->itemName + " 成功进阶!");
}

void EquipmentManager::EquipItem() {
    const ItemRef item = itemSelected_;
    ChooseItem(nullptr);
    if (!item->isUnlock) return ShowNotice("物品暂未解锁");
    DataUtils::EquipItem(item->id, item->Rarity());
}

void EquipmentManager::GetMoreItem() {
    gBuyMore_->Show(*itemSelected_);
}

void EquipmentManager::RemoveSelectedItem() {
    disassembleManager_->Show(itemSelected_);
}

void EquipmentManager::DoDisassblem() {
    if (lstAllItemSell_.empty()) return;
    // Copied because DoCancelDisassemble empties the list.
    const std::vector<ItemRef> chosen = lstAllItemSell_;
    DoCancelDisassemble();
    // The entries go before the coins come, as gaining coins may save everything.
    DataUtils::RemoveItems(chosen);
    DataUtils::AddCoinAndGame(DisassemblyValue(chosen), 0);
}

void EquipmentManager::DoDisassemble(const ItemRef& entry) {
    RemoveItem(entry->Key());
    ChooseItem(nullptr);
}

void EquipmentManager::RemoveItem(std::string_view key) {
    // A key that is not in the inventory removes nothing.
    if (const ItemRef entry = DataUtils::dicAllEquipment.Find(key)) DataUtils::RemoveItems({entry});
}

}  // namespace zentrix
