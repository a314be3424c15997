/*
 * Sells chests that each give one lot of pieces for every kind of equipment. A card's click stores
 * the chest in index_ and fills the info window; BtnBuy reads that index, takes the price and
 * calls Calculate, which draws the lots, hands them over and fills the result window. Build lays
 * both windows out once, under the overlay, and they are refilled for each chest. The odds come
 * from a table whose row moves on with each chest opened, up to the last.
 */
#include "menus/chest/luck_chest_panel.h"

#include <fmt/core.h>

#include "battle/sound/sound_controller.h"
#include "data/data_controller.h"
#include "data/data_utils.h"
#include "engine/core/random.h"
#include "menus/main/menu_controller.h"
#include "menus/popups/panel_anim_reward.h"
#include "menus/shop/shop_manager.h"
#include "publisher/ads/ads.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

// Rarity settles more than the pieces: a Normal chest costs coins and may draw Uncommon, the
// others cost gems.
struct Chest {
    const char* name;
    const char* icon;
    const char* card;
    int price;
    eLevel rarity;
    int pieces;  // in each lot

    // The plainest chest is paid in coins, and is sometimes one rarity better.
    bool IsPlain() const { return rarity == eLevel::Normal; }
    const char* Currency() const { return IsPlain() ? "coin" : "gem"; }
};

// The position is the chest's identity: index_ and levelOfLuckChest both count by it, so
// reordering would give chests each other's progress.
constexpr std::array<Chest, kLuckChests> kChests{{
    {"新兵宝箱", "menu/chests/wood", "card_green", 900, eLevel::Normal, 3},
    {"精英宝箱", "menu/chests/steel", "card_blue", 60, eLevel::Rare, 3},
    {"史诗宝箱", "menu/chests/crystal", "card_violet", 180, eLevel::Epic, 5},
    {"传说宝箱", "menu/chests/royal", "card_gold", 400, eLevel::Legendary, 5},
}};
// Rolls run from 0 to 99, so 70 to 99 give the better rarity: 30 in 100.
constexpr int kBetterFromRoll = 70;
// One lot is drawn for each kind, in this order. The promise text spells out the number six by
// itself.
constexpr std::array kLotKinds{eType::WEAPON, eType::ARMOR, eType::HELMET, eType::SHOES, eType::GLOVES, eType::BAG};

std::string PromiseOf(const Chest& chest) {
    const auto named = [](eLevel rarity) {
        return fmt::format("<color={}>{}</color>", DataUtils::GetColorByItem(rarity),
                           Ads::GetLevelCNStr(ToString(rarity)));
    };
    const std::string rarities = named(chest.rarity) + (chest.IsPlain() ? "或" + named(eLevel::Uncommon) : "");
    return fmt::format("{}碎片\n六个部位各{}片", rarities, chest.pieces);
}

// Takes each weight off the roll until it falls below zero. With weights 50, 30, 20, a roll of 65
// leaves 15, then -15, which gives number 2. The last model takes whatever remains, so its own
// weight isn't read.
int DrawItemNumber(const TileQuayManh& odds) {
    int roll = Random::Int(0, 99);
    int number = 1;
    while (number < kModelCount && (roll -= odds.items[number - 1]) >= 0) ++number;
    return number;
}

}  // namespace

LuckChestPanel& LuckChestPanel::Build(SceneObject& page, SceneObject& overlay) {
    auto& panel = page.Add<LuckChestPanel>();
    SceneObject& row = AddGrid(page, "Chests", {}, {276, 460}, {20, 0}).Object();
    for (int i = 0; const Chest& chest : kChests) {
        Button& button = AddImageButton(row, fmt::format("Chest{}", i), {0, 0, 276, 460}, chest.card);
        SceneObject& card = button.Object();
        AddSunburst(card, {0, 62, 260, 260}, palette::kWhite.WithAlpha(0.6f));
        AddLabel(AddImage(card, "Banner", {0, 190, 284, 52}, "banner_navy").Object(), "Name", {0, 1, 230, 42},
                 chest.name, 30);
        AddIcon(card, "Icon", {0, 50, 220, 220}, chest.icon)
            .Object()
            .Add<Sway>(Swing{.seconds = 2.2f, .move = {0, 4}, .phase = 0.25f * i});
        AddText(AddImage(card, "Note", {0, -94, 240, 76}, "well").Object(), "Text", {0, 0, 220, 66}, PromiseOf(chest),
                23, palette::kWhite);
        AddAmount(AddImage(card, "Price", {0, -176, 220, 68}, "button_navy").Object(), "Amount", {0, 4, 190, 42},
                  chest.Currency(), DataUtils::FormatAmount(chest.price));
        // The capture also moves i on, so it must stay the last use of i in the loop.
        button.onClick.Connect(panel, [&panel, index = i++] { panel.BtnClickShowPanelInfoLuckyChest(index); });
    }
    panel.LayOutInfo(overlay);
    panel.LayOutResult(overlay);
    return panel;
}

void LuckChestPanel::LayOutInfo(SceneObject& overlay) {
    const Modal modal = AddModal(overlay, "ChestInfo", "", {960, 560});
    panelInfoLuckyChest_ = &modal.root;
    nameItemText_ = &modal.title;
    AddSunburst(modal.body, {-300, 80, 300, 300});
    chestIcon_ = &AddIcon(modal.body, "Icon", {-300, 80, 250, 250});
    chestPromise_ = &AddText(modal.body, "Promise", {-300, -84, 280, 76}, "", 26, palette::kWhite);
    btnBuy_ = &AddButton(modal.body, "BuyChest", {-300, -184, 250, 80}, "", Hue::gold, "gem");

    AddText(modal.body, "Heading", {148, 204, 580, 32}, "可能获得", 24, palette::kMist);
    SceneObject& well = AddImage(modal.body, "Well", {148, -26, 590, 416}, "well").Object();
    sc_ = &AddScrollGrid(well, "Contents", {0, 3, 578, 396}, {84, 84}, {9, 9}, kModelCount);
    // Enough for two halves, the chest's own rarity and the better one; the frames are made once
    // and reused for each chest.
    for (int i = 0; i < 2 * kKindCount * kModelCount; ++i) {
        contentFrames_.push_back(AddItemFrame(sc_->content->Object(), "Item", {0, 0, 84, 84}));
    }
    OnClick(modal.close, *this, &LuckChestPanel::CloseInfoLuckyChest);
    OnClick(*btnBuy_, *this, &LuckChestPanel::BtnBuy);
}

void LuckChestPanel::LayOutResult(SceneObject& overlay) {
    const Modal modal = AddModal(overlay, "ChestResult", "恭喜获得", {960, 400});
    panelConfirmAfterBuy_ = &modal.root;
    SceneObject& row = AddGrid(modal.body, "Lots", {0, 50}, {128, 128}, {18, 0}).Object();
    for (std::size_t i = 0; i < lots_.size(); ++i) {
        lots_[i] = AddItemFrame(row, "Lot", {0, 0, 128, 128});
        lots_[i].root->Add<PopIn>(0.1f * (i + 1));
        lotNames_[i] = &AddLabel(*lots_[i].root, "Name", {0, -86, 140, 30}, "", 23);
    }
    OnClick(modal.close, *this, &LuckChestPanel::CloseConfirm);
    OnClick(AddButton(modal.body, "CloseConfirm", {0, -118, 230, 72}, "收下", Hue::green), *this,
            &LuckChestPanel::CloseConfirm);
}

void LuckChestPanel::BtnClickShowPanelInfoLuckyChest(int chestIndex) {
    index_ = chestIndex;
    const Chest& chest = kChests[index_];
    nameItemText_->SetText(chest.name);
    chestIcon_->SetSprite(chest.icon);
    chestPromise_->SetText(PromiseOf(chest));
    btnBuy_->Object().Find("Icon")->Get<Image>()->SetSprite(KitSprite(chest.Currency()));
    LabelOf(*btnBuy_).SetText(DataUtils::FormatAmount(chest.price));

    for (int i = 0; i < std::ssize(contentFrames_); ++i) {
        const int row = i / kModelCount;
        const bool better = row >= kKindCount;
        // Only the plain chest shows the second half. Frames switched off take no cell in a grid,
        // so the list also gets shorter.
        contentFrames_[i].root->SetActive(!better || chest.IsPlain());
        ShowPieces(contentFrames_[i], ItemId(kLotKinds[row % kKindCount], i % kModelCount + 1),
                   better ? eLevel::Uncommon : chest.rarity);
    }
    // Drops the position and any glide left from the chest looked at before.
    sc_->ScrollTo(0);
    panelInfoLuckyChest_->SetActive(true);
    PlaySound(soundGame::soundbtnclick);
}

void LuckChestPanel::BtnBuy() {
    CloseInfoLuckyChest();
    const Chest& chest = kChests[index_];
    const int coins = chest.IsPlain() ? chest.price : 0;
    // One of the two is always zero: 900 in coins gives 900 and 0, 60 in gems gives 0 and 60.
    const int gems = chest.price - coins;
    if (DataUtils::playerInfo.coins < coins || DataUtils::playerInfo.gems < gems) {
        return ShopManager::Instance->ChooseTab(0);
    }
    // Paid before anything is drawn; Calculate itself doesn't check the price.
    DataUtils::AddCoinAndGame(-coins, -gems);
    Calculate();
}

void LuckChestPanel::Calculate() {
    const Chest& chest = kChests[index_];
    const auto& table = DataController::instance->tilemanhquay;
    // A reference, so moving it on below changes the stored progress of this chest.
    int& row = DataController::levelOfLuckChest[index_];
    // Rolled once, so all six lots share the rarity; the other chests skip the roll.
    const eLevel rarity = chest.IsPlain() && Random::Int(0, 99) >= kBetterFromRoll ? eLevel::Uncommon : chest.rarity;
    for (std::size_t lot = 0; lot < kLotKinds.size(); ++lot) {
        const std::string id = ItemId(kLotKinds[lot], DrawItemNumber(table.at(row)));
        DataUtils::TakeItem(id, rarity, chest.pieces);
        ShowPieces(lots_[lot], id, rarity, fmt::format("x{}", chest.pieces));
        lotNames_[lot]->SetText(DataUtils::GetItemName(id));
    }
    // Stays on the last row once that is reached, which keeps the lookup above in range.
    if (row + 1 < std::ssize(table)) ++row;
    MenuController::instance->panelAnimReward->ActiveMe(*panelConfirmAfterBuy_, chest.icon);
}

void LuckChestPanel::CloseInfoLuckyChest() {
    panelInfoLuckyChest_->SetActive(false);
    PlaySound(soundGame::soundbtnclick);
}

void LuckChestPanel::CloseConfirm() {
    panelConfirmAfterBuy_->SetActive(false);
    PlaySound(soundGame::soundbtnclick);
}

// The windows hang under the overlay and not under the page, so they are switched off by hand. The
// close methods would also play the click.
void LuckChestPanel::OnSwitchedOff() {
    panelInfoLuckyChest_->SetActive(false);
    panelConfirmAfterBuy_->SetActive(false);
}

}  // namespace zentrix
