/*
 * Builds the black market screen and handles renewing its offers, by video the first time and for
 * gems after that. The refresh counter in DataParam decides both which button is shown and which
 * price BtnReset asks, and both ways end in Reward, which raises the counter, draws new offers and
 * shows them. Purchases are announced in the confirm box of the main menu.
 */
#include "menus/market/black_market_panel.h"

#include "battle/sound/sound_controller.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "menus/main/main_menu_controller.h"
#include "menus/main/menu_controller.h"
#include "menus/market/bouder_blackmarket.h"
#include "menus/video_button.h"
#include "publisher/ads/ads.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

// Used for the button's label, the test and the payment, so the price shown and the price taken
// cannot differ.
constexpr int kRefreshGems = 15;
constexpr float kTraderX = -474;

}  // namespace

BlackMarketPanel& BlackMarketPanel::Build(SceneObject& parent) {
    const Screen screen = AddScreen(parent, "BlackMarket", "黑市");
    auto& market = screen.root.Add<BlackMarketPanel>();
    screen.backdrop.color = Color::Hex(0xc9a2e8);
    // Goes through MenuController instead of switching the screen off here, because that way also
    // saves the data.
    screen.back.onClick.Connect(market, [] { MenuController::instance->BtnDisplayBlackMarket(false); });

    AddImage(screen.root, "Booth", {kTraderX, 62}, "menu/market/booth");
    AddImage(screen.root, "Trader", {kTraderX, 36}, "menu/market/trader")
        .Object()
        .Add<Sway>(Swing{.seconds = 3, .move = {0, 3}, .tilt = 1});
    AddImage(screen.root, "Counter", {kTraderX, 62}, "menu/market/counter");
    SceneObject& notice = AddImage(screen.root, "Renewal", {kTraderX, -248, 300, 176}, "plate").Object();
    AddLabel(notice, "Time", {0, 54, 272, 32}, "<color=green>每天固定18:00免费刷新</color>", 24);
    AddText(notice, "Now", {0, 20, 272, 28}, "等不及？立即换一批", 21, palette::kMist);
    const Box refresh{0, -38, 240, 72};
    market.btnVideoReset_ = &AddVideoButton(notice, "Refresh", refresh, "刷新");
    market.btnGemReset_ = &AddButton(notice, "Refresh", refresh, std::to_string(kRefreshGems), Hue::green, "gem");
    // Both buttons share one box and one handler. Display shows one of them at a time, and
    // BtnReset decides by the counter, not by the button that was pressed.
    for (Button* button : {market.btnVideoReset_, market.btnGemReset_}) {
        OnClick(*button, market, &BlackMarketPanel::BtnReset);
    }

    SceneObject& stall = AddImage(screen.root, "Stall", {158, -36, 936, 600}, "plate").Object();
    SceneObject& offers = AddGrid(stall, "Offers", {}, BouderBlackmarket::kSize, {10, 22}, 5).Object();
    // Slots are built with their offer index and stored in the same order, so bouders_[i] shows
    // offer i.
    for (int i = 0; i < kMarketOffers; ++i) market.bouders_.push_back(&BouderBlackmarket::Build(offers, i));
    return market;
}

void BlackMarketPanel::Display() {
    for (BouderBlackmarket* slot : bouders_) slot->DisplayItem();
    btnVideoReset_->SetActive(DataParam::countResetBlackMarket == 0);
    btnGemReset_->SetActive(DataParam::countResetBlackMarket > 0);
}

void BlackMarketPanel::DisplayConfirm(const ItemData& pile) {
    MainMenuController::Instance->ShowCraftItem(pile, "祝贺");
}

void BlackMarketPanel::CloseConfirmPanel() {
    // The main menu's controller may already be gone when this is called, so the handle is tested
    // first.
    if (MainMenuController::Instance) MainMenuController::Instance->HideConfirmPanel();
}

void BlackMarketPanel::BtnReset() {
    if (DataParam::countResetBlackMarket == 0) {
        PlaySound(soundGame::soundbtnclick);
        // The counter stays at 0 until the reward callback runs, so a video without a reward
        // leaves the first refresh available.
        return Ads::Instance->ShowRewardVideo({*this, [this] { Reward(); }});
    }
    // With 14 gems the shop opens and nothing is spent; with 15 the refresh goes through and
    // leaves 0.
    if (DataUtils::playerInfo.gems < kRefreshGems) return MainMenuController::Instance->ShowShop(0);
    DataUtils::AddCoinAndGame(0, -kRefreshGems);
    Reward();
}

void BlackMarketPanel::Reward() {
    // Raised before Display, which reads it: going from 0 to 1 swaps the video button for the gem
    // button. The new offers must be in place by then as well, or the slots would draw the old
    // ones.
    ++DataParam::countResetBlackMarket;
    DataController::instance->AddNewBlackMarket();
    Display();
}

}  // namespace zentrix
