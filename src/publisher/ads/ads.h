#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace zentrix {

// The game's one door to advertising and sign-in. It outlives every scene.
class Ads : public Component {
public:
    static inline Handle<Ads> Instance;

    // The action runs later, only if a video was ready and was watched to its end, and only while its owner lives.
    void ShowRewardVideo(Callback<> rewardedCallback);
    bool IsReadyRewardVideo();
    void ShowInterstialAd();
    void ShowBanner(bool show);
    void GetReward() { canGetReward = true; }

    // The Chinese name of a rarity.
    static std::string GetLevelCNStr(std::string_view enStr);

    // The Android channel has no custom ads and loads its videos by itself.
    void ShowCustomAd(bool /*show*/, float /*posx1*/, float /*posy1*/, float /*posx2*/, float /*posy2*/) {}
    void ShowCustomAdInGame() {}
    void LoadReward() {}
    void InvokeGetRewardMethod() {}
    void InvokePopAd() {}

    // Set on leaving a lost battle: the menu then opens that screen once.
    bool showGearPanel = false;
    bool showHeroPanel = false;
    bool canGetReward = false;

    void OnCreate() override;

private:
    void Init();
};

}  // namespace zentrix
