#pragma once

#include <vector>

#include "widgets/widgets.h"

namespace zentrix {

// The membership: what it brings, its two daily claims, and buying it again.
class PrimeAccount : public Component {
public:
    static PrimeAccount& Build(SceneObject& parent);

    void Click(int tile);
    void Claim(bool gem);
    void Buy();
    // Ends the membership.
    static void ResetPrimeAccount();

    void OnSwitchedOn() override { DisplayButtom(); }

private:
    void DisplayButtom();

    std::vector<SceneObject*> bouderReward_;
    SceneObject* selectObj_ = nullptr;
    Text* desText_ = nullptr;
    Text* timeText_ = nullptr;
    Button* btnClaimGem_ = nullptr;
    Button* btnClaimCoin_ = nullptr;
    Button* btnBuy_ = nullptr;
    SceneObject* claimedText_ = nullptr;
};

}  // namespace zentrix
