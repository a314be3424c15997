#pragma once

#include "menus/items/item_views.h"

namespace zentrix {

// Tells about an offer of the black market, or about an item that the hero wears.
class PopupItemInfomation : public Component {
public:
    static PopupItemInfomation& Build(SceneObject& parent);

    void ShowItemInfo(std::string_view id, eLevel rarity, bool equipped);
    void HidePopup() { SetActive(false); }
    void BuyMoreParts();

private:
    ItemCard card_;
    SceneObject* wornBanner_ = nullptr;  // in place of the bar of pieces
};

}  // namespace zentrix
