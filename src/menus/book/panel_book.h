#pragma once

#include "menus/items/item_views.h"

namespace zentrix {

// The weapon book: one page for each gun, with the values of its plainest form.
class PanelBook : public Component {
public:
    static PanelBook& Build(SceneObject& parent);

    void MoveLeft() { Turn(-1); }
    void MoveRight() { Turn(1); }

    void OnSwitchedOn() override { InitWeaponInfo(); }

private:
    void Turn(int pages);
    void InitWeaponInfo();

    int index_ = 0;
    Image* wImage_ = nullptr;
    Text* wName_ = nullptr;
    Text* des_ = nullptr;
    Text* page_ = nullptr;
    ShowItemInfo stats_;
};

}  // namespace zentrix
