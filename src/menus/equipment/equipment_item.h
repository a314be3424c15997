#pragma once

#include "menus/items/item_views.h"

namespace zentrix {

// One cell of the inventory; the heroes screen shows the worn items with it too.
class EquipmentItem : public Component {
public:
    static EquipmentItem& Build(SceneObject& parent, std::string name, Box box);

    ItemRef itemData;
    Button* btnItem = nullptr;
    Image* imgSingleSelect = nullptr;
    Image* imgMultiSelect = nullptr;

    // Null leaves an empty frame.
    void Show(ItemRef item);
    // Opens the pop-up about the worn item that it shows.
    void ShowItemInfo() const;

private:
    ItemFrame frame_;
    Bar progress_;
    Stars stars_;
    SceneObject* wornMark_ = nullptr;
};

}  // namespace zentrix
