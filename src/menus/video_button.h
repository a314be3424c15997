#pragma once

#include "engine/ui/button.h"
#include "publisher/ads/ads.h"

namespace zentrix {

// Greys a button that plays a video while none is ready.
inline void TintByVideo(Button& button) {
    button.tint = Ads::Instance->IsReadyRewardVideo() ? Color{} : Button::kGreyed;
}

}  // namespace zentrix
