/*
 * Passes the panel's opening and closing on to Ads::Instance, which must exist by the time a panel
 * opens. ShowBanner is called even when showBanner is false.
 */
#include "publisher/ads/show_ads.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "publisher/ads/ads.h"

namespace zentrix {

void ShowAds::OnSwitchedOn() {
    Log::Info("{}", Object().name);
    Ads::Instance->ShowBanner(showBanner);
    if (showInter) Ads::Instance->ShowInterstialAd();
}

void ShowAds::OnSwitchedOff() {
    if (!Ads::Instance) return;  // The application is ending.
    if (showBannerOnDisable) Ads::Instance->ShowBanner(true);
    if (showInter) Ads::Instance->ShowInterstialAd();
}

}  // namespace zentrix
