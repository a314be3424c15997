/*
 * Splits a channel into small abstract groups, one per ability, and joins them in IKesSdk, so that
 * an object can be handed out as a whole or by a single group. Result callbacks are passed in as
 * arguments: at start-up for videos, per attempt for sign-in.
 */
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "publisher/analytics/shu_shu.h"
#include "publisher/kit/channel_name.h"

namespace zentrix {

// What the facade asks of a channel, in groups. No channel has a use for the name of an ad's scene.

struct IBannerAd {
    virtual void ShowBanner(BannerType type) = 0;
    virtual void HideBanner() = 0;
};

struct IIntersAd {
    virtual bool GetIntersFlag() = 0;
    virtual void ShowInters() = 0;
    // Not virtual: it drops the scene name and lands in the channel's own ShowInters(). A class
    // that overrides that one hides this overload, so call it through IIntersAd or IKesSdk.
    void ShowInters(const std::string& /*sceneName*/) { ShowInters(); }
};

struct IVideoAd {
    virtual bool GetVideoFlag() = 0;
    virtual void ShowVideo() = 0;
    void ShowVideo(const std::string& /*sceneName*/) { ShowVideo(); }
};

struct IBigNativeAd {
    virtual bool GetBigNativeFlag() = 0;
    virtual void ShowBigNative() = 0;
    virtual void HideBigNative() = 0;
};

struct IFloatIconAd {
    virtual void ShowFloatIcon(float x, float y) = 0;
    virtual void HideFloatIcon() = 0;
};

struct IExit {
    virtual bool IsSupportExit() = 0;
    virtual void Exit() = 0;
};

struct IGetSubChannel {
    virtual ChannelName GetChannelName() = 0;
};

struct IHasGameCounsel {
    virtual bool HasGameCounsel() = 0;
};

struct IInitializeSdk {
    // Given once and used for the result of each later video: true when it was watched to its
    // reward.
    virtual void InitializeSdk(Callback<bool> videoResult) = 0;
};

struct ILogin {
    virtual void Login(Callback<> success, Callback<> fail) = 0;
};

struct ISetUserProperty {
    // Keys and values alternate in one flat list; KesSdkInstance ignores a list that is empty or
    // of odd size.
    virtual void SetUserProperty(const KeyValues& data) = 0;
};

struct IOpenMoreGame {
    virtual void OpenMoreGame() = 0;
};

struct IKesSdk : IShuShuDotEventCaller,
                 IBannerAd,
                 IIntersAd,
                 IVideoAd,
                 IBigNativeAd,
                 IFloatIconAd,
                 IExit,
                 IGetSubChannel,
                 IHasGameCounsel,
                 IInitializeSdk,
                 ILogin,
                 ISetUserProperty,
                 IOpenMoreGame {};

}  // namespace zentrix
