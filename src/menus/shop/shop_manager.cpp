/*
 * Switches the shop's pages, shows a product's contents before it is bought, and counts the gem
 * videos of a day. ShowBuyPanel remembers the product's id, and ConfirmBuy passes it on to
 * GameIAPManager. ShowBuyCompletePanel reuses the rows as the last ShowBuyPanel left them.
 */
#include "menus/shop/shop_manager.h"

#include "engine/core/clock.h"
#include "engine/storage/store.h"
#include "menus/main/main_menu_controller.h"
#include "menus/shop/game_iap_manager.h"
#include "publisher/ads/ads.h"

namespace zentrix {
namespace {

// The count of a day's gem videos is stored under the id of the product that they stand in for.
constexpr auto kGemVideosKey = DataUtils::P_25GEM_PACK;

// A stored day that can't be parsed counts as another day, so its count blocks nothing.
bool IsCountOfToday() {
    const auto day = DateTime::Parse(Store::Get().GetString(DataUtils::CURRENT_DAY));
    return day && day->Date() == Clock::Now().Date();
}

void StoreTodaysCount(int count) {
    Store::Get().SetString(DataUtils::CURRENT_DAY, Clock::Now().Date().ToString());
    Store::Get().SetInt(kGemVideosKey, count);
}

void ShowRow(const Amount& row, int amount) {
    row.text->SetText("x " + DataUtils::FormatAmount(amount));
    row.root->SetActive(amount != 0);
}

}  // namespace

void ShopManager::OnSwitchedOff() {
    // The panel lives in the overlay and not under this object, so it has to be closed separately.
    gPanelBuy->SetActive(false);
    hidden.Raise();
}

void ShopManager::ChooseTab(int tab) {
    btnTabs.Select(tab);
    if (tab >= 0 && tab < std::ssize(pages)) ShowShopItem(static_cast<DataUtils::ITEM_SHOP_TYPE>(tab));
}

void ShopManager::ShowShopItem(DataUtils::ITEM_SHOP_TYPE type) const {
    for (SceneObject* page : pages) page->SetActive(page == pages[static_cast<int>(type)]);
}

void ShopManager::OpenMe() {
    // The tab is chosen before the screen appears, so the one left open last doesn't show first.
    ChooseTab(static_cast<int>(DataUtils::ITEM_SHOP_TYPE::LUCKYCHEST));
    SetActive(true);
}

void ShopManager::ShowBuyPanel(const Product& product) {
    // packID_ is only a view, so the id's text must live until ConfirmBuy has used it.
    packID_ = product.id;
    _txtPackTitle->SetText(product.title);
    imgPack->SetSprite(product.picture);
    // ShowBuyCompletePanel may have left a hero's own picture here.
    rowHeroPieces.icon->SetSprite(DataUtils::GetSpriteByName("P"));
    ShowRow(rowHeroPieces, product.heroPieces);
    ShowRow(rowGems, product.gems);
    ShowRow(rowCoins, product.coins);
    ShowRow(rowHealthPacks, product.healthPacks);
    LabelOf(*btnBuyPack).SetText(GameIAPManager::GetPriceByID(product.id));
    btnBuyPack->Object().Find("Icon")->SetActive(product.IsPack());
    btnBuyPack->SetActive(true);
    btnBuyComplete->SetActive(false);
    gPanelBuy->SetActive(true);
}

void ShopManager::ConfirmBuy() {
    gPanelBuy->SetActive(false);
    GameIAPManager::Instance->BuyProduct(packID_);
}

void ShopManager::ShowBuyCompletePanel(std::string_view heroId) {
    rowHeroPieces.icon->SetSprite(DataUtils::GetSpriteByName(heroId));
    btnBuyPack->SetActive(false);
    btnBuyComplete->SetActive(true);
    gPanelBuy->SetActive(true);
}

void ShopManager::WatchVideo(bool isCoin) {
    if (isCoin) return MainMenuController::Instance->WatchAds();

    const int count = Store::Get().GetInt(kGemVideosKey);
    // A full count blocks only on its own day.
    if (count >= kGemVideosADay && IsCountOfToday()) {
        return ShowNotice("今日已达观看次数上限");
    }
    if (!Store::Get().Has(kGemVideosKey)) StoreTodaysCount(1);
    Ads::Instance->ShowRewardVideo({*this, [count] {
                                        // The day is checked again because midnight may pass
                                        // during the video. A count of 1 from today becomes 2; one
                                        // from an earlier day restarts at 1.
                                        StoreTodaysCount(IsCountOfToday() ? count + 1 : 1);
                                        DataUtils::AddCoinAndGame(0, kVideoGems);
                                    }});
}

}  // namespace zentrix
