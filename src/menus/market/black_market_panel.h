#pragma once

#include <vector>

#include "data/item_data.h"
#include "widgets/widgets.h"

namespace zentrix {

class BouderBlackmarket;

// Sells single pieces for coins, from a stock that changes every evening.
class BlackMarketPanel : public Component {
public:
    static BlackMarketPanel& Build(SceneObject& parent);

    // The first renewal of a period costs a video, every further one gems.
    void BtnReset();
    // A bought piece shows in the menu's one confirm box.
    static void DisplayConfirm(const ItemData& pile);
    static void CloseConfirmPanel();

    void OnSwitchedOn() override { Display(); }
    void OnSwitchedOff() override { CloseConfirmPanel(); }

private:
    void Reward();
    void Display();

    std::vector<BouderBlackmarket*> bouders_;
    Button* btnVideoReset_ = nullptr;
    Button* btnGemReset_ = nullptr;
};

}  // namespace zentrix
