#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/json.h"
#include "publisher/archive/archive_records.h"
#include "publisher/channel/kes_sdk.h"
#include "publisher/kit/app_config.h"
#include "publisher/kit/mini_game_services.h"
#include "publisher/web/web_records.h"

namespace zentrix {

class LocalHostCloudArchiveServer;
class ZelboSdkToast;
class ZelHttpClient;

// The one entry point of the publisher's platform kit. Without a channel (the platform switch is off, or nothing
// hosts the engine) every call gives a fixed fallback.
class ZelboSdk : public Component, public MiniGameServices {
public:
    using Fail = Callback<std::string>;

    static inline Signal<> OnVideoRewardSuccessEvent;
    static inline Signal<bool> OnIOSPauseGameEvent;
    static inline Signal<> OnCloudArchiveSyncBeginEvent, OnCloudArchiveSyncEndEvent;
    static inline bool LOG_MODE = true;
    static inline bool UserPropertyIsEnable = true;

    // --- zelbo_sdk.cpp: start-up, sign-in and the device ---

    static ZelboSdk& Instance();
    static bool HasInstance() { return static_cast<bool>(instance_); }
    static void SetInstanceNull() { instance_ = nullptr; }
    static void Log(std::string_view content);
    static void InvokeIOSPauseEvent(bool paused) { OnIOSPauseGameEvent.Raise(paused); }

    bool IsEnable() const { return AppConfig::SDK_ON; }
    AppChannel Channel() const { return AppConfig::CHANNEL; }
    bool IsDevelopment() const { return false; }

    void InitSdk(const Callback<>& success, const Callback<>& /*fail*/ = {}) { success(); }
    void Login(const Callback<>& success, const Callback<>& fail = {});
    bool HasExit();
    void Exit();
    ChannelName GetChannelName();
    bool HasGameCounsel();
    bool IsSeaApp() { return GetChannelName() == ChannelName::HuaWei_Sea; }
    bool HasMoreGame() { return GetChannelName() == ChannelName::Oppo; }
    void OpenMoreGame();
    std::string GetVersionCode();

    std::string GetNetWorkCountryIso() const { return ""; }
    DeviceType GetDeviceType() const { return DeviceType::UnKnown; }
    NetworkType GetNetworkType() const;
    std::string GetSDKUserID() const { return IsEnable() ? GetDeviceUniqueID() : ""; }
    std::string GetDeviceUniqueID() const;
    Vec2 GetMiniGameScreenSize() const;

    // Runs the action after so many seconds of game time.
    void WaitTo(float time, Callback<> callback);
    int ShowToast(Text text, bool blocksRaycasts, float duration);
    ZelboSdkToast& GetToast();

    // --- zelbo_sdk_ads.cpp: advertising and analytics ---

    bool HasVideo();
    // The two actions stay until the next video replaces them.
    void ShowVideo(Text sceneName, Callback<> success, Callback<> fail = {});
    void OnRewardVideoCallBack(bool watched);
    void InvokeVideoSuccess();
    void InvokeVideoFail() { videoFail_(); }
    bool HasInters();
    void ShowInters(Text sceneName, Callback<> onClose = {});
    void OnIntersCallBack(CallBackCode code, Text data);
    void ShowBanner(BannerType type);
    void ShowBanner(Text /*scene*/) {}
    void HideBanner();
    bool HasBigNative();
    void ShowBigNative();
    void HideBigNative();
    void ShowFloatIconAd(float posX, float posY);
    void HideFloatIcon();

    void DotEvent(Text eventName, Text field, const KitValue& value, EventLevel level);
    void DoEventMultipleWithLevel(Text eventName, EventLevel level, const KeyValues& keyValues);
    void DoEventMultiple(Text eventName, const KeyValues& keyValues);
    void DoEventMultiple(Text eventName, const KVItems& items, EventLevel level);
    void SetUserProperty(const KeyValues& data);
    void SetUserProperty(const KVItems& items) { SetUserProperty(items.Flatten()); }

    // --- zelbo_sdk_archive.cpp ---

    static constexpr bool UseLocalHostCloudArchiveServer = true;
    static void InvokeOnCloudArchiveSyncBegin() { OnCloudArchiveSyncBeginEvent.Raise(); }
    static void InvokeOnCloudArchiveSyncEnd() { OnCloudArchiveSyncEndEvent.Raise(); }

    // Throws, and stores nothing, for a version below 1 or a content of more than 64512 bytes in UTF-16.
    void CloudArchive_SetData(Text key, std::int64_t version, Text content);
    void CloudArchive_GetData(Text key, const Callback<CloudArchiveGetDateResult>& success, const Fail& fail = {});
    void CloudArchive_GetKeys(const Callback<CloudArchiveGetKeysResult>& success, const Fail& fail = {});
    void CloudArchive_UploadSync();

    // --- zelbo_sdk_web.cpp: time-outs are in seconds, and below 1 there is none ---

    zentrix::ZelHttpClient& ZelHttpClient();  // made on first use
    void HttpPost(Text url, Text data, Callback<HttpPostSuccessResult> success, Fail fail,
                  const HttpHeaders& header = {}, int timeOut = 0);
    void HttpGet(Text url, Callback<HttpGetSuccessResult> success, Fail fail, const HttpHeaders& header = {},
                 int timeOut = 0);
    std::int64_t TimeStampNow() const;
    // The address with a query that defeats caches.
    std::string GetUrl(Text url) const;
    // Always completes, with an empty object after any error.
    void LoadCdnConfig(Text url, Callback<const Json&> complete, int timeOut = 0);
    // Network time, in Unix seconds.
    void GetNTP(Callback<std::int64_t> success, Fail fail);
    void GetIp(Callback<std::string> success, Fail fail);
    void GetArea(Callback<AreaData> success, Fail fail);

private:
    void Init();
    void BuildAndroidSdkInstance();
    // This build links neither of these channels.
    void BuildIOSSdkInstance() {}
    void BuildWebglSdkInstance() {}
    IKesSdk* ActiveChannel() const { return IsEnable() ? kesSdk_.get() : nullptr; }
    Task RunAfter(float time, Callback<> callback);
    void TryTimeQueue(bool isSea, Callback<std::int64_t> success, Fail fail, std::vector<std::string> queue,
                      Text error);
    std::optional<std::int64_t> ReadInfo(Text body);

    static inline Handle<ZelboSdk> instance_;
    static inline std::mutex lock_;

    Callback<> videoSuccess_, videoFail_, intersClose_;
    std::unique_ptr<IKesSdk> kesSdk_;
    ShuShu shuShu_{nullptr};
    Handle<LocalHostCloudArchiveServer> localHostCloudArchiveServer_;
    Handle<zentrix::ZelHttpClient> httpClient_;
    std::optional<std::string> ip_;
};

}  // namespace zentrix
