/*
 * Declares the iOS channel in two halves: a receiver component that takes messages by name, and a
 * channel object that game code talks to. A message travels from OnMessage to a receiver method,
 * through the callback set in Initialize, to an On... method of the channel, which runs the
 * callback its user has set. The receiver also keeps the pause state.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "publisher/analytics/shu_shu.h"

namespace zentrix {

// Takes the messages of the iOS side.
class IOSSdkCallBack : public Component {
public:
    void Initialize(Callback<> videoSuccess, Callback<> interSuccess, Callback<bool> login, Callback<bool> initSdk);

    void VideoPlaybackComplete() { videoSuccessCallBack_(); }
    void IntersPlaybackComplete() { interSuccessCallBack_(); }
    // Just the text "1" means success; anything else, "true" or an empty text included, is a
    // failure.
    void OnLoginIn(std::string_view result) { loginCallBack_(result == "1"); }
    void SDKInitSuccess(std::string_view result) { initSdkCallBack_(result == "1"); }
    // Silences and freezes the game while an ad covers it.
    void StopGame();
    // Does nothing unless a StopGame is in force, so an extra resume can't touch the volume or the
    // time scale.
    void ResumeGame();

    void OnMessage(std::string_view method, std::string_view text) override;

private:
    Callback<> videoSuccessCallBack_, interSuccessCallBack_;
    Callback<bool> loginCallBack_, initSdkCallBack_;
    bool isPauseByIOS_ = false;
    // Holds the scale from before the pause and counts only while isPauseByIOS_ is true.
    float cacheTimeScale_ = 1;
};

// The iOS channel. Its calls into the native side are empty unless that side is linked in.
class IOSSdkInstance final : public IShuShuDotEventCaller {
public:
    using Text = const std::string&;

    explicit IOSSdkInstance(bool isEnable);
    ~IOSSdkInstance() override;

    // Sets the callback that OnVideoSuccess runs with true; call it before a video can complete.
    void Initialize(Callback<bool> videoCallBack) { videoCallBack_ = std::move(videoCallBack); }

    bool HasInters() const { return false; }
    bool HasVideo() const { return false; }
    std::string CallGetCountry() const { return "cn"; }
    void CallShowBanner() {}
    void CallHideBanner() {}
    void CallShowInters(Text /*scene*/) {}
    void CallShowVideo(Text /*scene*/) {}
    void CallOpenReview() {}
    void CallOpenSettings() {}
    // Runs neither callback. Init and login results come instead as messages, through OnInitSdk
    // and OnLogin, to the four public callbacks below.
    void CallZelSdkInit(const Callback<>& /*success*/, const Callback<>& /*fail*/) {}
    void CallZelLogin(const Callback<>& /*success*/, const Callback<>& /*fail*/) {}
    void CallZelLogout() {}
    void CallZelSubmitExtraData(Text /*data*/) {}
    // Both ShuShuDotEvent overloads end here, once their data has become JSON.
    void DotEvent(Text /*name*/, Text /*json*/) {}
    void ShuShuDotEvent(Text eventName, Text data, const KitValue& value, EventLevel level) override;
    void ShuShuDotEvent(Text eventName, const KeyValues& values, EventLevel level) override;

    void OnVideoSuccess() { videoCallBack_(true); }
    void OnIntersSuccess() {}
    void OnLogin(bool succeeded) { (succeeded ? onLoginSuccess : onLoginFail)(); }
    void OnInitSdk(bool succeeded) { (succeeded ? onInitSdkSuccess : onInitSdkFail)(); }

    Callback<> onInitSdkSuccess, onInitSdkFail, onLoginSuccess, onLoginFail;

private:
    // A handle, not ownership: the destructor tests it before it clears the receiver's callbacks.
    Handle<IOSSdkCallBack> callBack_;
    Callback<bool> videoCallBack_;
};

}  // namespace zentrix
