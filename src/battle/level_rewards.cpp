/*
 * Works out and hands over what a level drops. FindRewardRows loads the rows and must run first;
 * ThemManh then rolls a rarity for each row, and AddItem stores the reward, shows it and keeps
 * whole items for Equip. SpawnCoin throws out the coins during play and, on a first run, shows a
 * boss's items as well. The rows and the flag first are shared by all of these.
 */
#include <fmt/core.h>

#include "battle/game_controller.h"
#include "battle/hud/ui_panel.h"
#include "battle/map/map_controller.h"
#include "battle/pickups/items.h"
#include "battle/pools/pools.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite_library.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/text.h"

namespace zentrix {
namespace {

// The row's item without the "M-" that marks pieces.
std::string BareId(const TileVatPhamList& row) {
    return row.ID.starts_with("M-") ? row.ID.substr(2) : row.ID;
}

bool IsHeroRow(const TileVatPhamList& row) {
    return BareId(row).starts_with('P');
}
// "W1" stands for the pieces of any weapon.
bool IsWeaponPieceRow(const TileVatPhamList& row) {
    return BareId(row) == "W1";
}

// Adds up the shares until the sum passes a roll from 0 to 99. With shares of 60, 25, 10 and 4, a
// roll of 84 stops at the second, since 60 + 25 is 85, and gives level 1. A roll of 99 passes all
// four and gives level 4, so whatever the shares leave short of 100 goes to the level after Epic.
eLevel RollRarity(const TileVatPhamList& row) {
    const int roll = Random::Int(0, 99);
    double odds = 0;
    int rarity = 0;
    for (const double share : {row.Normal, row.Uncommon, row.Rare, row.Epic}) {
        if (roll < (odds += share)) break;
        ++rarity;
    }
    return static_cast<eLevel>(rarity);
}

// The row names the kind; chance picks the model.
std::string RollId(const TileVatPhamList& row) {
    // A hero row gives number 2 in three cases of ten and 1 otherwise, so "M-P1" becomes "P1" or
    // "P2". Other rows draw evenly from 1 to kModelCount.
    const int number = IsHeroRow(row) ? (Random::Int(0, 9) >= 7 ? 2 : 1) : Random::Int(1, kModelCount);
    return fmt::format("{}{}", BareId(row).front(), number);
}

}  // namespace

void GameController::FindRewardRows() {
    const int mode = DataUtils::modeSelected;
    // Kept from the time of this call, because WinGame saves the level before it calls ThemManh.
    first =
        mode == NORMAL && DataParam::indexStage == 0 && !DataUtils::GetMapByIndex(0, DataParam::indexMap).hasComplete;
    vatphamnhanduoc_ = DataController::instance->DropsOf(mode, DataParam::indexStage, DataParam::indexMap);
}

void GameController::ThemManh() {
    // The row's index is also its place on the reward panel, so a row that pays nothing does not
    // shift the later ones.
    for (std::size_t i = 0; i < vatphamnhanduoc_.size(); ++i)
        AddItem(static_cast<int>(i), RollRarity(vatphamnhanduoc_[i]));
}

bool GameController::PaysWholeItem(const TileVatPhamList& row) const {
    return first && !IsHeroRow(row) && !IsWeaponPieceRow(row);
}

int GameController::numberAdd(int i) const {
    const TileVatPhamList& row = vatphamnhanduoc_[i];
    const int pieces = static_cast<int>(row.TotalNumber);
    // A whole item comes once however many pieces the row lists: 20 gives 1, and 0 stays 0.
    return PaysWholeItem(row) ? std::min(pieces, 1) : pieces;
}

void GameController::AddItem(int rowIndex, eLevel rarity) {
    const TileVatPhamList& row = vatphamnhanduoc_[rowIndex];
    const int count = numberAdd(rowIndex);
    if (count <= 0) return;

    const std::string id = RollId(row);
    const bool hero = IsHeroRow(row);
    const bool whole = PaysWholeItem(row);
    // Hero pieces have no rarity of their own: the roll is dropped and the panel shows Rare. A
    // hero row is never whole, so it does not reach the crafting below.
    if (hero) {
        DataUtils::TakeHeroPice(id, count);
    } else {
        DataUtils::TakeItem(id, rarity, count, whole);
    }
    uiPanel->DisplayReward(
        rowIndex,
        {.id = id, .rarity = hero ? eLevel::Rare : rarity, .count = count, .isPiece = !whole, .canEquip = whole});
    if (!whole) return;
    items_.push_back(ItemData::Crafted(id, rarity));
    uiPanel->nameRewardItemEquipText->SetText(fmt::format("你获得了<color=#ffd823>{}</color>", items_.back().itemName));
}

void GameController::Equip() {
    // The exchange empties items_ before anything is equipped, so a second call finds nothing left
    // to equip.
    for (const ItemData& item : std::exchange(items_, {})) DataUtils::EquipItem(item, true);
    uiPanel->rewardItemEquip->SetActive(false);
}

void GameController::SpawnCoin(int total, Vec2 pos) {
    for (int i = 0; i < total; ++i) TypedPools().itemCoinPooler->Spawn(pos);

    // A boss's drop is recognised by its number of coins on a map that has such a boss. The caller
    // must pass exactly kBossCoins or kMiniBossCoins, or no items fall.
    const bool fromBoss =
        (total == kBossCoins && currentMap->haveBoss) || (total == kMiniBossCoins && currentMap->haveMiniBoss);
    if (!first || !fromBoss) return;
    for (const TileVatPhamList& row : vatphamnhanduoc_) {
        if (row.TotalNumber <= 0 || IsWeaponPieceRow(row)) continue;
        ItemBase& drop = TypedPools().itemItemDropPooler->GetItemPooledObject();
        // The picture is that of the row's own item; model and rarity are rolled later, in
        // AddItem.
        drop.render->sprite = &Sprites().Get(DataUtils::GetSpriteByName(BareId(row)));
        drop.SetPosition(pos);
        drop.SetActive(true);
    }
}

}  // namespace zentrix
