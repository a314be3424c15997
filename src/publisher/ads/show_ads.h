#pragma once

#include "engine/core/component.h"

namespace zentrix {

// Switches the banner and shows interstitials as its panel opens and closes.
class ShowAds : public Component {
public:
    bool showBanner = false;
    bool showInter = false;  // On opening and again on closing.
    bool showBannerOnDisable = false;

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

}  // namespace zentrix
