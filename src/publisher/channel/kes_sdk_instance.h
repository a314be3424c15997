/*
 * Declares the channel that implements IKesSdk on top of the shared SDKManager and
 * ChannelSDKInterface objects. It keeps no ad or sign-in state of its own, just the facade's
 * callbacks, which OnLoginResult and OnVideoCallBak run when the native side answers.
 */
#pragma once

#include "engine/core/component.h"
#include "publisher/channel/android_sdk.h"
#include "publisher/channel/kes_sdk.h"
#include "publisher/kit/action_handler.h"

namespace zentrix {

// The Android channel. The actions it installs end with its owner, the facade.
class KesSdkInstance final : public AndroidSdk, public IKesSdk {
public:
    // Keeps a reference to owner and uses it whenever an action is installed, so owner must still
    // exist then.
    KesSdkInstance(Component& owner, bool isEnable) : AndroidSdk(isEnable), owner_(owner) {}

    void InitializeSdk(Callback<bool> videoResult) override;
    void Login(Callback<> success, Callback<> fail) override;
    ChannelName GetChannelName() override;
    bool HasGameCounsel() override;
    bool IsSupportExit() override;
    void Exit() override;

    void ShowBanner(BannerType type) override;
    void HideBanner() override;
    bool GetIntersFlag() override;
    void ShowInters() override;
    bool GetVideoFlag() override;
    void ShowVideo() override;
    bool GetBigNativeFlag() override;
    void ShowBigNative() override;
    void HideBigNative() override;
    void ShowFloatIcon(float x, float y) override;
    void HideFloatIcon() override;
    void OpenMoreGame() override;

    void ShuShuDotEvent(const std::string& eventName, const std::string& data, const KitValue& value,
                        EventLevel level) override;
    void ShuShuDotEvent(const std::string& eventName, const KeyValues& values, EventLevel level) override;
    void SetUserProperty(const KeyValues& data) override;

private:
    void OnLoginResult(bool signedIn);
    void OnLoginOut();
    void OnVideoCallBak(const std::string& result);

    Component& owner_;
    // Set by InitializeSdk and called with the result of each video.
    Callback<bool> videoCallBackHandle_;
    // Replaced by each Login; a result clears one and runs the other.
    ActionHandler<> loginSuccess_, loginFail_;
};

}  // namespace zentrix
