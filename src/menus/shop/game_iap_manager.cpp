/*
 * Looks up a product by its id and hands its contents to the player. A purchase checks the gems
 * first, then pays coins, gems and health packs, and last adds what is special to packs, the
 * starter pack and the donation.
 */
#include "menus/shop/game_iap_manager.h"

#include "engine/core/random.h"
#include "menus/main/main_menu_controller.h"
#include "menus/main/menu_controller.h"
#include "menus/popups/panel_anim_reward.h"
#include "menus/shop/products.h"
#include "menus/shop/shop_manager.h"

namespace zentrix {
namespace {

// Returns the address of the constant itself, which lets the caller recognise the starter pack and
// the donation by comparing pointers.
const Product* FindProduct(std::string_view id) {
    for (const Product* product : {&kStarterPack, &kDonation}) {
        if (product->id == id) return product;
    }
    const auto found = std::ranges::find(kProducts, id, &Product::id);
    return found == kProducts.end() ? nullptr : &*found;
}

// Every pack ends in the reward animation and then the contents panel's bought state, with the drawn hero's picture
// when the pack holds hero pieces.
void ShowPackBought(const Product& pack) {
    // Points at literals, so the view stays valid in the callback that runs after the animation.
    std::string_view hero = "P";
    if (pack.heroPieces > 0) {
        hero = Random::Int(0, 9) > 6 ? "P2" : "P1";
        DataUtils::TakeHeroPice(hero, pack.heroPieces);
    }
    ShopManager& shop = *MainMenuController::Instance->shopManager;
    MenuController::instance->panelAnimReward->ActiveMe({shop, [&shop, hero] { shop.ShowBuyCompletePanel(hero); }},
                                                        pack.picture);
}

}  // namespace

void GameIAPManager::OnCreate() {
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossScenes();
}

std::string_view GameIAPManager::GetPriceByID(std::string_view id) {
    const Product* product = FindProduct(id);
    return product ? product->price : "";
}

void GameIAPManager::PurchaserManagerCallback(std::string_view id, bool state) {
    const Product* product = FindProduct(id);
    if (!state || !product) return;
    if (DataUtils::playerInfo.gems < product->gemCost) {
        return ShowNotice("没有足够的宝石");
    }

    // Cost and contents become one change: the pack for 30 gems adds 9000 coins and -30 gems.
    DataUtils::AddCoinAndGame(product->coins, product->gems - product->gemCost);
    DataUtils::AddHPPack(product->healthPacks);
    if (product->IsPack()) ShowPackBought(*product);
    // The starter pack has a gem cost of 0, so IsPack is false for it and no reward animation
    // plays.
    if (product == &kStarterPack) DataUtils::TakeItem(kStarterWeapon, eLevel::Normal, 10, true);
    if (product == &kDonation) {
        DataUtils::RemoveAds();
        // This object outlives scene changes, so the main menu may be absent.
        if (MainMenuController::Instance) MainMenuController::Instance->ChangeRemoveAds();
    }
}

}  // namespace zentrix
