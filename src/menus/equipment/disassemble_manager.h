#pragma once

#include "menus/items/item_views.h"

namespace zentrix {

// Asks before one pile of pieces is turned into coins.
class DisassembleManager : public Component {
public:
    static DisassembleManager& Build(SceneObject& parent);

    void Show(ItemRef item);
    void DisassebleItem();
    void ClosePopup() { SetActive(false); }

    void OnFrame(float deltaTime) override;
    void OnSwitchedOff() override { iDisassemble_ = nullptr; }

private:
    ItemRef iDisassemble_;
    ItemFrame frame_;
    Text* txtReward_ = nullptr;
};

// The whole part of what the items are worth together.
int DisassemblyValue(const std::vector<ItemRef>& items);

}  // namespace zentrix
