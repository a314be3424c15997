/*
 * Passes the game's requests for ads on to the publisher's SDK, checking first that a video or
 * interstitial is there. OnCreate starts the SDK.
 */
#include "publisher/ads/ads.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "publisher/kit/zelbo_sdk.h"

namespace zentrix {

void Ads::OnCreate() {
    Instance = this;
    // Callbacks are tied to this object, so it has to outlive a change of scene.
    Object().KeepAcrossScenes();
    Init();
}

void Ads::Init() {
    const auto signIn = [this] {
        Log::Info("初始化成功");
        // Login waits for the callback of InitSdk.
        ZelboSdk::Instance().Login({*this, [] { Log::Info("登录成功"); }});
    };
    ZelboSdk::Instance().InitSdk({*this, signIn});
}

void Ads::ShowRewardVideo(Callback<> rewardedCallback) {
    Log::Info("展示视频广告");
    // With no video ready the callback is dropped without being run, so the caller gives no
    // reward.
    if (IsReadyRewardVideo()) ZelboSdk::Instance().ShowVideo("video", std::move(rewardedCallback));
}

bool Ads::IsReadyRewardVideo() {
    return ZelboSdk::Instance().HasVideo();
}

void Ads::ShowInterstialAd() {
    Log::Info("展示插页广告");
    if (ZelboSdk::Instance().HasInters()) ZelboSdk::Instance().ShowInters("unknown");
}

void Ads::ShowBanner(bool show) {
    Log::Info("{}", show ? "展示Banner" : "不展示Banner");
    show ? ZelboSdk::Instance().ShowBanner(BannerType::Bottom) : ZelboSdk::Instance().HideBanner();
}

// The match is exact, so "rare" falls through to the last line.
std::string Ads::GetLevelCNStr(std::string_view enStr) {
    if (enStr == "Normal") return "普通";
    if (enStr == "Uncommon") return "优质";
    if (enStr == "Rare") return "稀有";
    if (enStr == "Epic") return "史诗";
    if (enStr == "Legendary") return "传说";
    return "未识别";
}

}  // namespace zentrix
