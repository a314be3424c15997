#pragma once

#include "menus/items/item_views.h"

namespace zentrix {

class PopupManager;

// The one-time offer of a weapon, coins and health packs for a video.
class PopupStarterPack : public Component {
public:
    Text* tmpWPName = nullptr;
    ShowItemInfo stats;

    static PopupStarterPack& Build(PopupManager& popups);
    static bool IsTaken();

    void BuyPack();

    void OnCreate() override { InitWeaponInfo(); }

private:
    void InitWeaponInfo();

    PopupManager* popups_ = nullptr;
    Image* picture_ = nullptr;
};

}  // namespace zentrix
