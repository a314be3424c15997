/*
 * Builds a demonstration from panels of buttons, each of which logs its label and then runs its
 * action. Answers return separately: the panels put logging actions into the callback slots of the
 * channel, where a later assignment displaces an earlier one. FirstIn signs in by itself after a
 * short wait and shares SDKManager and the IsLogin flag with the panels. ADManager stands apart
 * from the buttons: it reacts to client events by switching placeholder objects.
 */
#include "publisher/demo/demo_panels.h"

#include "engine/core/log.h"
#include "engine/platform/scene_manager.h"
#include "publisher/channel/channel_sdk_callback.h"
#include "publisher/channel/sdk_manager.h"
#include "publisher/channel/sign_in_actions.h"
#include "publisher/kit/zel_json.h"
#include "widgets/widgets.h"

namespace zentrix {
namespace {

// Used for both registering and unregistering, which keeps the two in step.
constexpr std::array kAdEvents{ClientEventType::ShowBanner, ClientEventType::HideBanner, ClientEventType::ShowInter,
                               ClientEventType::ShowVideo, ClientEventType::ShowBigNative};
// Shared by writing, reading and clearing, so that the three buttons mean the same archive.
constexpr const char* kArchiveVersion = "1";

SDKManager& Sdk() {
    return SDKManager::Instance();
}
ChannelSDKInterface& Channel() {
    return ChannelSDKInterface::Instance();
}
bool IsLogin() {
    return ChannelSDKCallback::InitCallback().IsLogin;
}

struct ArchiveAnswer {
    std::string gameArchive;

    // Names the field for ZelJson; the text must equal the key in the native answer.
    void Members(auto& visit) { visit("gameArchive", gameArchive); }
};

}  // namespace

void FirstIn::OnCreate() {
    InstallSignInActions(*this);
}

Task FirstIn::SignInSoon() {
    co_await WaitSeconds(0.5f);
    // Read after the wait, as a sign-in may finish in the meantime.
    if (IsLogin()) co_return;
    Sdk().Login();
    // The sign-in actions end with this component, so its object has to survive a scene change for
    // the answer to be received.
    Object().KeepAcrossScenes();
}

void DemoPanel::AddAction(std::string name, const std::string& label, std::function<void()> action) {
    // The object needs a Grid before the first call, because its cell size becomes the size of the
    // button.
    const Vec2 size = Object().Get<Grid>()->cellSize;
    // label is copied into the action: the parameter is a reference, and the click comes after
    // this call has returned.
    AddButton(Object(), std::move(name), {0, 0, size.x, size.y}, label, Hue::blue)
        .onClick.Connect(*this, [label, action = std::move(action)] {
            Log::Info("> {}", label);
            action();
        });
}

// AdsPanel calls this again right before each video, since the reward slot is shared with other
// users.
void DemoPanel::LogVideoResults() {
    Channel().OnRewardVideo = {*this, [](const std::string& code) {
                                   Log::Info("{}", code == kVideoWatched ? "激励视频播放成功" : "激励视频播放失败");
                               }};
}

// Takes over four of the six sign-in slots and the reward slot; OnLoginOut and OnSwitchAccount
// keep their actions.
void MainPanel::OnFirstActivation() {
    Channel().OnLoginSuccess = {*this, [] { Log::Info("登录成功！"); }};
    Channel().OnLoginFail = {*this, [] { Log::Info("登录失败！"); }};
    Channel().OnInitSDKSuccessful = {*this, [] { Log::Info("sdk初始化成功"); }};
    Channel().OnInitSDKFail = {*this, [] { Log::Info("sdk初始化失败"); }};
    LogVideoResults();

    // The same panel serves two scenes. In the ad scene it gets one button, and the return skips
    // the rest.
    if (SceneManager::ActiveName() == kAdScene)
        return AddAction("BackToMain", "返回", [] { SceneManager::Load(kMainScene); });
    AddAction("Login", "登录", [] { Sdk().Login(); });
    AddAction("ShowBanner", "展示横幅", [] { Sdk().ShowBanner("0"); });
    AddAction("ShowInters", "展示插屏", [] {
        Log::Info("mainPanel 显示插屏");
        Sdk().ShowInters();
    });
    AddAction("ShowReward", "展示激励视频", [] { Sdk().ShowReward(); });
    AddAction("Exit", "发送退出命令", [] { Sdk().Exit(); });
    AddAction("ExampleAD", "全部功能", [] { SceneManager::Load(kAdScene); });
}

void LoginPanel::OnCreate() {
    AddAction("LoginButton", "登录", [] {
        // Tested at the click and not when the button is made, so the state at that moment counts.
        if (!IsLogin()) Sdk().Login();
    });
    AddAction("LogoutButton", "登出", [] {
        if (IsLogin()) Sdk().Logout();
    });
    AddAction("SwitchAccountButton", "切换账号", [] {
        if (IsLogin()) Sdk().switchAccount();
    });
}

void AdsPanel::OnCreate() {
    AddAction("ShowBannerAD", "展示横幅", [] { Sdk().ShowBanner("0"); });
    AddAction("HideBannerAD", "隐藏横幅", [] { Sdk().HidenBanner(); });
    AddAction("GetInterFlag", "查询插屏", [] { Sdk().IsInterFlag(); });
    AddAction("ShowInterAD", "展示插屏", [] { Sdk().ShowInters(); });
    AddAction("GetRewardADFlag", "查询激励视频", [] { Sdk().IsVideoFlag(); });
    AddAction("ShowRewardAD", "展示激励视频", [this] {
        LogVideoResults();
        Sdk().ShowReward();
    });
    // SDKManager has no query for this flag, so the interface is asked directly.
    AddAction("GetBigNativeAD", "查询原生大图", [] { Channel().getBigNativeFlag(); });
    AddAction("ShowBigNativeAD", "展示原生大图", [] { Sdk().ShowBigNative(); });
    AddAction("GetHiddenVideoFlag", "查询隐藏视频", [] { Channel().getHiddenVideoFlag(); });
    AddAction("ShowHiddenVideo", "展示隐藏视频", [this] {
        LogVideoResults();
        Sdk().ShowHiddenVideo();
    });
}

void OtherPanel::OnCreate() {
    Channel().OnResourceResult = {*this, [](const std::string& url) {
                                      Log::Info("url地址：{}", url);
                                      Log::Info("URL address:：{}", url);
                                  }};
    Channel().OnGameArchiveResult = {
        *this, [](const std::string& answer) {
            // If the answer cannot be parsed, an empty ArchiveAnswer stands in: the archive is
            // logged as empty, next to the raw answer.
            const std::string archive = ZelJson::FromJson<ArchiveAnswer>(answer).value_or(ArchiveAnswer{}).gameArchive;
            Log::Info("游戏数据{}", answer);
            Log::Info("Game data{}", answer);
            Log::Info("存档数据{}", archive);
            Log::Info("archived data{}", archive);
        }};
    Channel().OnBlockedWordsResult = {
        *this, [](bool reqSuccess, bool isContain) {
            Log::Info("查询是否成功：{}      是否包括敏感词：{}", TextForm(reqSuccess), TextForm(isContain));
            Log::Info("Query results：{}      Include sensitive words：{}", TextForm(reqSuccess), TextForm(isContain));
        }};

    AddAction("getQueryGameDateURL", "查询资源地址", [] { Sdk().QueryGameDate("1.0.1"); });
    AddAction("setGameArchive", "写入存档",
              [] { Sdk().setGameArchive(kArchiveVersion, "存档的游戏数据/Game data to be archived"); });
    AddAction("getGameArchive", "读取存档", [] { Sdk().getGameArchive(kArchiveVersion); });
    AddAction("clearGameArchive", "清除存档", [] { Sdk().ClearGameArchive(kArchiveVersion); });
    AddAction("UmCustomEvent", "自定义事件", [] { Sdk().UmCustomEvent("CustomEvent"); });
    AddAction("UmCustomEvents", "键值事件", [] { Sdk().UmCustomEvents("Coin", "100"); });
    AddAction("getBlockedWords", "查询敏感词", [] { Sdk().getBlockedWords("sb"); });
    AddAction("requestChannelValue", "查询渠道", [] { Sdk().requestChannelValue(); });
    AddAction("selectmutualPush", "互推", [] { Sdk().SelectmutualPush(0); });
}

void ADManager::OnFirstActivation() {
    for (const ClientEventType type : kAdEvents) EventManager::Instance().RegisterClientEventListener(type, this);
}

void ADManager::OnDestroy() {
    for (const ClientEventType type : kAdEvents) EventManager::Instance().UnRegisterClientEventListener(type, this);
}

// The four pointers start as null and are used without a test, so they have to be set before the
// first event.
void ADManager::OnClientEventHandler(ClientEventType type, const std::vector<KitValue>& /*param*/) {
    switch (type) {
        case ClientEventType::ShowBanner: return banner->SetActive(true);
        // The banner is the one placeholder that an event also hides.
        case ClientEventType::HideBanner: return banner->SetActive(false);
        case ClientEventType::ShowInter: return inter->SetActive(true);
        case ClientEventType::ShowVideo: return video->SetActive(true);
        case ClientEventType::ShowBigNative: return bigNative->SetActive(true);
        case ClientEventType::ReturnGame: return;
    }
}

// A coroutine: the wait suspends it and leaves the caller running, and the hiding happens when it
// resumes ten seconds later.
Task TipsShow::HideLater() {
    co_await WaitSeconds(10);
    SetActive(false);
}

}  // namespace zentrix
