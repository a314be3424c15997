/*
 * Shows a product's price on its tile and turns a tap into either a look at the contents or a
 * direct purchase.
 */
#include "menus/shop/shop_item.h"

#include "menus/main/main_menu_controller.h"
#include "menus/shop/game_iap_manager.h"
#include "menus/shop/shop_manager.h"

namespace zentrix {

void ShopItem::OnCreate() {
    // Goods() and txtPrice are used here, so packName and txtPrice must be set before this runs.
    txtPrice->SetText(GameIAPManager::GetPriceByID(Goods().id));
    Object().Get<Button>()->onClick.Connect(*this, [this] {
        MainMenuController::SoundClickButton();
        if (shopType == DataUtils::ITEM_SHOP_TYPE::PACKAGE) return ProcessBuyPackage();
        GameIAPManager::Instance->BuyProduct(Goods().id);
    });
    if (btnInfo) OnClick(*btnInfo, *this, &ShopItem::ProcessBuyGem);
}

void ShopItem::ProcessBuyPackage() const {
    if (Goods().IsPack()) ShopManager::Instance->ShowBuyPanel(Goods());
}

void ShopItem::ProcessBuyGem() const {
    if (!Goods().IsPack()) ShopManager::Instance->ShowBuyPanel(Goods());
}

}  // namespace zentrix
