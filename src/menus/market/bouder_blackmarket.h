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
    int index_ = 0;
    ItemFrame frame_;
    Text* nameText_ = nullptr;
    Button* btnBuy_ = nullptr;
};

}  // namespace zentrix
