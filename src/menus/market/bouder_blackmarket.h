#pragma once

#include "menus/items/item_views.h"

namespace zentrix {

// One offer on the market's stall.
class BouderBlackmarket : public Component {
public:
    static constexpr Vec2 kSize{172, 262};

    static BouderBlackmarket& Build(SceneObject& parent, int index);

    void DisplayItem();
    void Buy();

private:
    void RefreshTypeAndLevel();
    void DisplayAgainWhenBuy() const;
    void ShowItemInfo() const;

    int index_ = 0;
    ItemData pile_;  // what is on offer
    ItemFrame frame_;
    Text* nameText_ = nullptr;
    Button* btnBuy_ = nullptr;
};

}  // namespace zentrix
