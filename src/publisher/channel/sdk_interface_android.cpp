/*
 * Carries the requests of ChannelSDKInterface over to the host activity. Commands are packed by
 * SendMessageToAndroid as a number and a text for one common host method and return nothing; their
 * outcome arrives later through the callbacks. Queries call a host method by its own name and wait
 * for the value. Both end in SDKCall, the one place where a host exception is caught. The class is
 * private to this source, so Instance() is the way to reach it.
 */
#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "publisher/channel/channel_sdk_interface.h"
#include "publisher/channel/wire.h"
#include "publisher/kit/zel_json.h"

namespace zentrix {
namespace {

class SDKInterfaceAndroid final : public ChannelSDKInterface {
public:
    void Login() override { SendMessageToAndroid(SendAndroid::Login); }
    void SwitchAccount() override { SendMessageToAndroid(SendAndroid::switchAccount); }
    void Logout() override { SendMessageToAndroid(SendAndroid::onLogout); }
    // The text is the host's method name and must stay equal to it, whatever this function is
    // called.
    bool isSupportExit() override { return SDKCall<bool>("isSupportExit"); }
    void Exit() override { SendMessageToAndroid(SendAndroid::Exit); }
    // std::get needs the exact type held by the HostValue: another one makes it throw, and SDKCall
    // then answers 0.
    int requestChannelValue() override { return SDKCall<std::int32_t>("requestChannelValue"); }

    void ShowBanner(Text msg) override { SendMessageToAndroid(SendAndroid::BannerAD, msg); }
    void HideBanner() override { SendMessageToAndroid(SendAndroid::HideBanner); }
    void ShowSplash() override { SendMessageToAndroid(SendAndroid::ShowSplash); }
    bool getIntersFlag() override { return SDKCall<bool>("getIntersFlag"); }
    void ShowInters() override { SendMessageToAndroid(SendAndroid::ShowInterVideo); }
    bool getVideoFlag() override { return SDKCall<bool>("getVideoFlag"); }
    void ShowReward() override { SendMessageToAndroid(SendAndroid::ShowRewardedVideo); }
    bool getBigNativeFlag() override { return SDKCall<bool>("getBigNativeFlag"); }
    void showBigNative() override { SendMessageToAndroid(SendAndroid::showBigNative); }
    void hideBigNative() override { SendMessageToAndroid(SendAndroid::hideBigNative); }
    void checkBigNative() override { SendMessageToAndroid(SendAndroid::checkBigNative); }
    bool getHiddenVideoFlag() override { return SDKCall<bool>("getHiddenVideoFlag"); }
    void ShowHiddenVideo() override { SendMessageToAndroid(SendAndroid::showHiddenVideo); }
    void ShowFloatIcon(float posx, float posy) override {
        SendMessageToAndroid(SendAndroid::ShowFloatIcon, ZelJson::ToJson(Json{{"PosX", posx}, {"PosY", posy}}));
    }
    void HideFloatIcon() override { SendMessageToAndroid(SendAndroid::HideFloatIcon); }
    void Openforum() override { SendMessageToAndroid(SendAndroid::OpenMoment); }
    void OpenMoreGame() override { SendMessageToAndroid(SendAndroid::OpenMoreGame); }
    void SelectmutualPush(int pushStyle) override {
        SendMessageToAndroid(SendAndroid::SelectmutualPush, std::to_string(pushStyle));
    }

    void queryGameData(Text url) override { SendMessageToAndroid(SendAndroid::queryGameData, url); }
    void setGameArchive(Text version, Text gameArchive) override {
        // Version "1" and archive "abc" travel as "1_abc". Keep underscores out of the version, or
        // the border is lost: "1_2" with "a" and "1" with "2_a" both give "1_2_a".
        SendMessageToAndroid(SendAndroid::setGameArchive, version + "_" + gameArchive);
    }
    void getGameArchive(Text version) override { SendMessageToAndroid(SendAndroid::getGameArchive, version); }
    void ClearGameArchive(Text version) override { SendMessageToAndroid(SendAndroid::ClearGameArchive, version); }
    void getBlockedWords(Text words) override { SendMessageToAndroid(SendAndroid::getBlockedWords, words); }

    void UmCustomEvent(Text event) override { SendMessageToAndroid(SendAndroid::UmCustomEvent, event); }
    // The native side takes both forms under the code of the first.
    void UmCustomEvents(Text key, Text value) override { UmCustomEvent(key + " " + value); }
    void UmRegisterEvent(Text event) override { SendMessageToAndroid(SendAndroid::UmRegisterEvent, event); }
    void ReportEvent(Text event) override { SendMessageToAndroid(SendAndroid::ReportEvent, event); }
    void setUserProperty(Text str) override { SendMessageToAndroid(SendAndroid::setUserProperty, str); }

private:
    static void SendMessageToAndroid(SendAndroid type, Text msg = "") {
        // The host method gets two arguments each time, so msg is passed even for a command that
        // has no payload. The cast is needed because an enum class does not turn into an integer
        // by itself.
        SDKCall<std::monostate>(kCommandMethod, {static_cast<std::int32_t>(type), msg});
    }

    // A failing host must not stop the game: the failure is logged and answered with false or 0.
    template <class Result>
    static Result SDKCall(std::string_view method, const std::vector<HostValue>& param = {}) {
        // std::get sits inside the try as well, so an answer of the wrong type is treated like a
        // failed call. For callers, a false flag can thus mean no ad or no answer.
        try {
            return std::get<Result>(Host::Activity().Call(method, param));
        } catch (const std::exception& error) {
            Log::Error("The host call {} failed: {}", method, error.what());
            return {};
        }
    }
};

}  // namespace

// Builds the object on first use and again after Reset(). The reference is good until the next
// Reset().
ChannelSDKInterface& ChannelSDKInterface::Instance() {
    if (!instance_) instance_ = std::make_unique<SDKInterfaceAndroid>();
    return *instance_;
}

}  // namespace zentrix
