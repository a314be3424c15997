/*
 * Declares the calendar panel, which keeps pointers to its day tiles and claim buttons; Build
 * fills them, so it has to come before OpenMe or a claim.
 */
#pragma once

#include <vector>

#include "widgets/widgets.h"

namespace zentrix {

class GiftDailyBouder;

// The seven-day gift calendar.
class GiftDailyPanel : public Component {
public:
    static GiftDailyPanel& Build(SceneObject& parent);

    void OpenMe();
    void CloseMe() { SetActive(false); }
    void BtnClaim();
    void BtnClaimX2();

private:
    void DisplayBegin();
    void Reward(bool doubled);

    std::vector<GiftDailyBouder*> giftdailyBouder_;
    Button* btnClaim_ = nullptr;
    Button* btnClaimX2_ = nullptr;
    SceneObject* resetText_ = nullptr;
};

}  // namespace zentrix
