#pragma once

#include "publisher/ads/ads.h"

namespace zentrix {

// Handlers for the events of an ad network that reports to the game directly, as the Android channel does not.

class ShowIntersitalAds : public Component {
public:
    void InterstitialAdReadyEvent() {}
    void InterstitialAdLoadFailedEvent() {}
    void InterstitialAdOpenedEvent() {}
    void InterstitialAdClosedEvent() {}
    void InterstitialAdClickedEvent() {}
    void InterstitialAdShowSucceededEvent() {}
    void InterstitialAdShowFailedEvent() {}
};

class ShowRewardedAds : public Component {
public:
    void RewardedVideoAvailabilityChangedEvent(bool /*available*/) {}
    void RewardedVideoAdStartedEvent() {}
    void RewardedVideoAdEndedEvent() {}
    void RewardedVideoAdRewardedEvent() { Ads::Instance->GetReward(); }
    void RewardedVideoAdOpenedEvent() {}
    void RewardedVideoAdClosedEvent() {}
    void RewardedVideoAdClickedEvent() {}
    void RewardedVideoAdShowFailedEvent() {}
};

}  // namespace zentrix
