#pragma once

#include "menus/items/item_views.h"

namespace zentrix {

// One cell of the inventory; the heroes screen shows the worn items with it too.
class EquipmentItem : public Component {
public:
    static EquipmentItem& Build(SceneObject& parent, std::string name, Box box);

    std::string itemKey;  // the entry's key when it was last shown
    ItemRef itemData;
    Button* btnItem = nullptr;
    Image* imgSingleSelect = nullptr;
    Image* imgMultiSelect = nullptr;

    void Show(ItemRef item);
    // An empty frame with the shadow of what belongs there.
    void ShowVacant(eType kind);
    // Opens the pop-up about the worn item that it shows.
    void ShowItemInfo() const;

private:
    void CheckItemUnlock() const;
    // The share of the pieces that crafting takes; above 1 with a surplus.
    float GetPercent() const;

    ItemFrame frame_;
    Bar imgProgress_;
    SceneObject* starPlate_ = nullptr;
    Stars stars_;
    SceneObject* imgQuantity_ = nullptr;
};

}  // namespace zentrix
