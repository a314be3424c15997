#pragma once

#include "menus/items/item_views.h"

namespace zentrix {

// Once a day, two pieces of a random item.
class DailyGift : public Component {
public:
    static DailyGift& Build(SceneObject& parent);

    // Draws a gift and shows it.
    void PrepareData();
    void ShowDailyGiftPanel();
    void TakeDailyGift();
    void TakeX2Gift();
    void HideDailyGiftPanel() { SetActive(false); }

private:
    static void Grant(const ItemData& gift);

    ItemData itemData_;
    ItemFrame frame_;
    Text* txtItemName_ = nullptr;
    Button* btnX2_ = nullptr;
};

}  // namespace zentrix
