#pragma once

#include <array>

#include "menus/shop/products.h"
#include "widgets/widgets.h"

namespace zentrix {

// The shop's screen: packs and video offers, gems, and the luck chest.
class ShopManager : public Component {
public:
    static inline Handle<ShopManager> Instance;

    Tabs btnTabs;
    std::array<SceneObject*, 3> pages{};  // By DataUtils::ITEM_SHOP_TYPE.
    // For the screen that comes back into view, whose numbers may have changed.
    Signal<> hidden;

    // The contents panel.
    SceneObject* gPanelBuy = nullptr;
    Text* _txtPackTitle = nullptr;
    Image* imgPack = nullptr;
    Amount rowHeroPieces, rowGems, rowCoins, rowHealthPacks;
    Button* btnBuyPack = nullptr;
    Button* btnBuyComplete = nullptr;

    // The contents panel goes into `overlay`, which lies above the counters.
    static ShopManager& Build(SceneObject& parent, SceneObject& overlay);

    SceneObject& TabLuckyChest() const { return *pages.back(); }
    void ChooseTab(int tab);
    void ShowShopItem(DataUtils::ITEM_SHOP_TYPE type) const;
    // On the luck chest.
    void OpenMe();
    void HideShop() { SetActive(false); }
    void ShowBuyPanel(const Product& product);
    void ShowBuyCompletePanel(std::string_view heroId);
    void WatchVideo(bool isCoin);
    // For development; no button of the game runs it.
    static void Add() { DataUtils::AddCoinAndGame(10000, 10000); }

    void OnCreate() override { Instance = this; }
    void OnSwitchedOff() override;

private:
    void BuildBuyPanel(SceneObject& overlay);
    void ConfirmBuy();

    std::string_view packID_;
};

}  // namespace zentrix
