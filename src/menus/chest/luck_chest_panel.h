#pragma once

#include <array>

#include "menus/items/item_views.h"

namespace zentrix {

// The shop's page of four chests, each of which gives pieces of all six kinds.
class LuckChestPanel : public Component {
public:
    // The chests fill `page`; the two pop-ups go to `overlay`, which must cover the view.
    static LuckChestPanel& Build(SceneObject& page, SceneObject& overlay);

    void BtnClickShowPanelInfoLuckyChest(int chest);
    void BtnBuy();
    void CloseInfoLuckyChest();
    void CloseConfirm();

    void OnSwitchedOff() override;

private:
    void LayOutInfo(SceneObject& overlay);
    void LayOutResult(SceneObject& overlay);
    void Calculate();

    int index_ = 0;
    SceneObject* panelInfoLuckyChest_ = nullptr;
    Text* nameItemText_ = nullptr;
    Image* chestIcon_ = nullptr;
    Text* chestPromise_ = nullptr;
    Button* btnBuy_ = nullptr;
    ScrollView* sc_ = nullptr;
    std::vector<ItemFrame> contentFrames_;

    SceneObject* panelConfirmAfterBuy_ = nullptr;
    std::array<ItemFrame, kKindCount> lots_;
    std::array<Text*, kKindCount> lotNames_{};
};

}  // namespace zentrix
