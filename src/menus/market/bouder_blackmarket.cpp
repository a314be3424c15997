/*
 * Builds one card of the market and sells its piece. The card keeps an index into
 * DataController::blackMarketSave, so price and stock are read from the saved offer when shown or
 * bought. DisplayItem has to run after Build, and again once the offer at that index is replaced,
 * since it fills the name, the frame and pile_. Buy hands out pile_, so that copy must match the
 * saved offer.
 */
#include "menus/market/bouder_blackmarket.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "data/data_utils.h"
#include "engine/core/log.h"
#include "menus/items/popup_item_infomation.h"
#include "menus/main/main_menu_controller.h"
#include "menus/market/black_market_panel.h"
#include "menus/shop/shop_manager.h"

namespace zentrix {

BouderBlackmarket& BouderBlackmarket::Build(SceneObject& parent, int index) {
    SceneObject& card = AddImage(parent, "Slot", {0, 0, kSize.x, kSize.y}, "card").Object();
    auto& slot = card.Add<BouderBlackmarket>();
    slot.index_ = index;
    slot.nameText_ = &AddText(card, "Name", {0, 105, kSize.x - 20, 30}, "", 23, palette::kBrown);
    slot.frame_ = AddItemFrame(card, fmt::format("Offer{}", index), {0, 24, 124, 124});
    AddLabel(*slot.frame_.root, "Stock", {12, -38, 44, 24}, "剩余", 19);
    OnClick(slot.frame_.root->Add<Button>(), slot, &BouderBlackmarket::ShowItemInfo);

    slot.btnBuy_ =
        &AddButton(card, fmt::format("BuyOffer{}", index), {0, -81, kSize.x - 22, 68}, "", Hue::gold, "coin");
    LabelOf(*slot.btnBuy_).style.outlined = false;
    LabelOf(*slot.btnBuy_).color = Color::Hex(0x000000);
    OnClick(*slot.btnBuy_, slot, &BouderBlackmarket::Buy);
    return slot;
}

void BouderBlackmarket::DisplayItem() {
    RefreshTypeAndLevel();
    nameText_->SetText(pile_.itemName);
    ShowItem(frame_, pile_);
    LabelOf(*btnBuy_).SetText(DataUtils::FormatAmount(DataController::blackMarketSave.at(index_).GiaBanCoin));
    DisplayAgainWhenBuy();
}

void BouderBlackmarket::RefreshTypeAndLevel() {
    const BlackMarketData& offer = DataController::blackMarketSave.at(index_);
    pile_ = ItemData::Pile(offer.ID, ParseRarity(offer.Level).value());
}

void BouderBlackmarket::DisplayAgainWhenBuy() const {
    const int left = DataController::blackMarketSave.at(index_).countnumber;
    frame_.caption->SetText(std::to_string(left));
    // Mirrors the check in Buy, which is what refuses a sold-out offer. Selling the last piece
    // takes left from 1 to 0 and greys the button at once.
    btnBuy_->tint = left > 0 ? palette::kWhite : Button::kGreyed;
}

void BouderBlackmarket::ShowItemInfo() const {
    Log::Info("--<> {0}_{1} vs {0} vs {1}", pile_.id, pile_.level);
    MainMenuController::Instance->pItemInfo->ShowItemInfo(pile_.id, pile_.Rarity(), false);
}

void BouderBlackmarket::Buy() {
    BlackMarketData& offer = DataController::blackMarketSave.at(index_);
    if (offer.countnumber <= 0) return;
    // A price equal to the coins in hand still goes through. One coin short opens the shop and
    // leaves the stock as it was.
    if (offer.GiaBanCoin > DataUtils::playerInfo.coins)
        return MainMenuController::Instance->shopManager->SetActive(true);

    --offer.countnumber;
    // The cast comes before the minus, so a price of an unsigned type cannot wrap round when
    // negated.
    DataUtils::AddCoinAndGame(-static_cast<int>(offer.GiaBanCoin), 0);
    DataUtils::TakeItem(pile_, 1);
    DisplayAgainWhenBuy();
    BlackMarketPanel::DisplayConfirm(pile_);
}

}  // namespace zentrix
