#include "menus/market/bouder_blackmarket.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "data/data_utils.h"
#include "menus/items/popup_item_infomation.h"
#include "menus/main/main_menu_controller.h"
#include "menus/shop/shop_manager.h"

namespace zentrix {
namespace {

ItemData PileOf(const BlackMarketData& offer) {
    return ItemData::Pile(offer.ID, ParseRarity(offer.Level).value());
}

}  // namespace

BouderBlackmarket& BouderBlackmarket::Build(SceneObject& parent, int index) {
    SceneObject& card = AddImage(parent, "Slot", {0, 0, kSize.x, kSize.y}, "card").Object();
    auto& slot = card.Add<BouderBlackmarket>();
    slot.index_ = index;
    slot.nameText_ = &AddText(card, "Name", {0, 105, kSize.x - 20, 30}, "", 23, palette::kBrown);
    slot.frame_ = AddItemFrame(card, fmt::format("Offer{}", index), {0, 24, 124, 124});
    AddLabel(*slot.frame_.root, "Stock", {12, -38, 44, 24}, "剩余", 19);
    slot.frame_.root->Add<Button>().onClick.Connect(slot, [index] {
        const ItemData pile = PileOf(DataController::blackMarketSave.at(index));
        MainMenuController::Instance->pItemInfo->ShowItemInfo(pile.id, pile.Rarity(), false);
    });

    slot.btnBuy_ =
        &AddButton(card, fmt::format("BuyOffer{}", index), {0, -81, kSize.x - 22, 68}, "", Hue::gold, "coin");
    LabelOf(*slot.btnBuy_).style.outlined = false;
    LabelOf(*slot.btnBuy_).color = Color::Hex(0x000000);
    OnClick(*slot.btnBuy_, slot, &BouderBlackmarket::Buy);
    return slot;
}

void BouderBlackmarket::DisplayItem() {
    const BlackMarketData& offer = DataController::blackMarketSave.at(index_);
    const ItemData pile = PileOf(offer);
    nameText_->SetText(pile.itemName);
    ShowItem(frame_, pile, std::to_string(offer.countnumber));
    LabelOf(*btnBuy_).SetText(DataUtils::FormatAmount(offer.GiaBanCoin));
    btnBuy_->tint = offer.countnumber > 0 ? palette::kWhite : Button::kGreyed;
}

void BouderBlackmarket::Buy() {
    BlackMarketData& offer = DataController::blackMarketSave.at(index_);
    if (offer.countnumber <= 0) return;
    if (offer.GiaBanCoin > DataUtils::playerInfo.coins)
        return MainMenuController::Instance->shopManager->SetActive(true);

    const ItemData pile = PileOf(offer);
    --offer.countnumber;
    DataUtils::AddCoinAndGame(-static_cast<int>(offer.GiaBanCoin), 0);
    DataUtils::TakeItem(pile.id, pile.Rarity(), 1);
    DisplayItem();
    MainMenuController::Instance->ShowCraftItem(pile, "祝贺");
}

}  // namespace zentrix
