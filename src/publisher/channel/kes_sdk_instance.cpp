/*
 * Turns the facade's calls into requests to the native side and routes the answers back to the
 * callbacks it was given. Sign-in and the showing of full-screen ads go through SDKManager for its
 * checks, some other calls reach ChannelSDKInterface directly, and analytics reports use a host
 * method of their own. InitializeSdk has to come first, since it stores the video callback and
 * installs the sign-in actions that feed OnLoginResult and OnLoginOut.
 */
#include "publisher/channel/kes_sdk_instance.h"

#include "engine/platform/application.h"
#include "publisher/analytics/report_data_creator.h"
#include "publisher/channel/channel_sdk_callback.h"
#include "publisher/channel/sdk_manager.h"
#include "publisher/channel/sign_in_actions.h"

namespace zentrix {

void KesSdkInstance::InitializeSdk(Callback<bool> videoResult) {
    videoCallBackHandle_ = std::move(videoResult);
    // The lambdas keep a bare this, so this object has to stay alive until owner_ ends the
    // actions.
    InstallSignInActions(owner_, {owner_, [this](bool signedIn) { OnLoginResult(signedIn); }},
                         {owner_, [this] { OnLoginOut(); }});
}

// The new pair is in place before the request, so an answer finds it. On MoMoYu_Unite no answer is
// awaited: the player counts as signed in and success runs at once. Elsewhere SDKManager::Login
// sends nothing while IsLogin is set.
void KesSdkInstance::Login(Callback<> success, Callback<> fail) {
    loginSuccess_ = {std::move(success)};
    loginFail_ = {std::move(fail)};
    const ChannelName channel = GetChannelName();
    SDKManager::Instance().Login();
    if (channel != ChannelName::MoMoYu_Unite) return;
    ChannelSDKCallback::InitCallback().IsLogin = true;
    OnLoginResult(true);
}

void KesSdkInstance::OnLoginResult(bool signedIn) {
    // The other action goes first: the one that runs may sign in again.
    (signedIn ? loginFail_ : loginSuccess_).Clear();
    (signedIn ? loginSuccess_ : loginFail_).Invoke(true);
}

// Signing out ends the game on the two _4399 channels and does nothing more elsewhere. The native
// exit is requested before Quit, while the game still runs.
void KesSdkInstance::OnLoginOut() {
    const ChannelName channel = GetChannelName();
    if (channel != ChannelName::_4399 && channel != ChannelName::_4399_AD) return;
    if (IsSupportExit()) Exit();
    Application::Quit();
}

ChannelName KesSdkInstance::GetChannelName() {
    // A failed host call gives 0, which is cast like any other number; the cast does not test that
    // an enumerator exists.
    return ChannelName{SDKManager::Instance().requestChannelValue()};
}

bool KesSdkInstance::HasGameCounsel() {
    const ChannelName channel = GetChannelName();
    return channel != ChannelName::HuaWei_Sea && channel != ChannelName::Honor_Sea;
}

bool KesSdkInstance::IsSupportExit() {
    return ChannelSDKInterface::Instance().isSupportExit();
}

void KesSdkInstance::Exit() {
    SDKManager::Instance().Exit();
}

void KesSdkInstance::ShowBanner(BannerType type) {
    SDKManager::Instance().ShowBanner(std::to_string(static_cast<int>(type)));
}

void KesSdkInstance::HideBanner() {
    SDKManager::Instance().HidenBanner();
}

bool KesSdkInstance::GetIntersFlag() {
    return SDKManager::Instance().IsInterFlag();
}

void KesSdkInstance::ShowInters() {
    SDKManager::Instance().ShowInters();
}

bool KesSdkInstance::GetVideoFlag() {
    return SDKManager::Instance().IsVideoFlag();
}

void KesSdkInstance::ShowVideo() {
    // Installed anew for each video because the slot is shared and other code, such as the demo
    // panels, may have taken it. ShowReward asks for nothing when no video is ready, and then no
    // result comes.
    ChannelSDKInterface::Instance().OnRewardVideo = {owner_,
                                                     [this](const std::string& result) { OnVideoCallBak(result); }};
    SDKManager::Instance().ShowReward();
}

void KesSdkInstance::OnVideoCallBak(const std::string& result) {
    videoCallBackHandle_(result == kVideoWatched);
}

bool KesSdkInstance::GetBigNativeFlag() {
    return ChannelSDKInterface::Instance().getBigNativeFlag();
}

void KesSdkInstance::ShowBigNative() {
    SDKManager::Instance().ShowBigNative();
}

void KesSdkInstance::HideBigNative() {
    ChannelSDKInterface::Instance().hideBigNative();
}

void KesSdkInstance::ShowFloatIcon(float x, float y) {
    ChannelSDKInterface::Instance().ShowFloatIcon(x, y);
}

void KesSdkInstance::HideFloatIcon() {
    ChannelSDKInterface::Instance().HideFloatIcon();
}

void KesSdkInstance::OpenMoreGame() {
    ChannelSDKInterface::Instance().OpenMoreGame();
}

void KesSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::string& data, const KitValue& value,
                                    EventLevel level) {
    Call(kReportMethod, {ReportDataCreator::CreateReportJson(eventName, data, value, level)});
}

void KesSdkInstance::ShuShuDotEvent(const std::string& eventName, const KeyValues& values, EventLevel level) {
    Call(kReportMethod, {ReportDataCreator::CreateReportJson(eventName, values, level)});
}

void KesSdkInstance::SetUserProperty(const KeyValues& data) {
    // 4 entries are two pairs, while 3 would leave a key without a value, so the whole call is
    // dropped.
    if (data.empty() || data.size() % 2 != 0) return;
    SDKManager::Instance().setUserProperty(ReportDataCreator::CreateUserPropertyJson(data));
}

}  // namespace zentrix
