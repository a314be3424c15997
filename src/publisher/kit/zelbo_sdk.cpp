/*
 * Starts the kit on first use and answers its sign-in, exit, device and timing calls. Instance
 * makes the persistent component and runs Init, which starts the archive server and, where the
 * platform allows, builds the channel in kesSdk_. Calls that need the channel ask ActiveChannel
 * first and fall back to a fixed result when it is null.
 */
#include "publisher/kit/zelbo_sdk.h"

#include "engine/core/log.h"
#include "publisher/archive/local_host_cloud_archive_server.h"
#include "publisher/channel/kes_sdk_instance.h"
#include "publisher/kit/persistent_object.h"
#include "publisher/toast/toast.h"

namespace zentrix {
namespace {
constexpr int kArchiveUploadSeconds = 30;
}  // namespace

ZelboSdk& ZelboSdk::Instance() {
    if (instance_) return *instance_;
    const std::scoped_lock lock(lock_);
    if (!instance_) {
        instance_ = &CreatePersistent<ZelboSdk>("ZelboSdk");
        // The handle is already set here, so anything in Init that asks for Instance returns at
        // the first check and does not wait on the lock this thread holds.
        instance_->Init();
    }
    return *instance_;
}

void ZelboSdk::Init() {
    localHostCloudArchiveServer_ = &LocalHostCloudArchiveServer::Instance();
    // This comes before the switch is tested, so the archive server starts even while the kit is
    // off.
    localHostCloudArchiveServer_->StartServer(kArchiveUploadSeconds);
    if (!IsEnable()) return;
#if defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    BuildIOSSdkInstance();
#elif defined(__EMSCRIPTEN__)
    BuildWebglSdkInstance();
#else
    if (Host::HasActivity()) BuildAndroidSdkInstance();
#endif
}

void ZelboSdk::BuildAndroidSdkInstance() {
    kesSdk_ = std::make_unique<KesSdkInstance>(*this, IsEnable());
    kesSdk_->InitializeSdk({*this, [this](bool watched) { OnRewardVideoCallBack(watched); }});
    shuShu_.Caller = kesSdk_.get();
}

void ZelboSdk::Log(std::string_view content) {
    if (LOG_MODE) Log::Info("##zelbo sdk:{}", content);
}

void ZelboSdk::Login(const Callback<>& success, const Callback<>& fail) {
    if (!ActiveChannel()) return success();
    kesSdk_->Login(success, fail);
}

bool ZelboSdk::HasExit() {
    return ActiveChannel() && kesSdk_->IsSupportExit();
}

void ZelboSdk::Exit() {
    if (ActiveChannel()) kesSdk_->Exit();
}

ChannelName ZelboSdk::GetChannelName() {
    return ActiveChannel() ? kesSdk_->GetChannelName() : ChannelName::Unknown;
}

bool ZelboSdk::HasGameCounsel() {
    return ActiveChannel() && kesSdk_->HasGameCounsel();
}

void ZelboSdk::OpenMoreGame() {
    if (ActiveChannel()) kesSdk_->OpenMoreGame();
}

std::string ZelboSdk::GetVersionCode() {
    static_assert(AppConfig::BUILD_TYPE == BuildType::Release, "the last letter names the build type");
    // With a channel whose number is 3 this gives 1.0.0.230802_a3_r.
    return fmt::format("{}.{}_a{}_r", AppConfig::VERSION, AppConfig::BUILD_DATE_TIME,
                       static_cast<int>(GetChannelName()));
}

NetworkType ZelboSdk::GetNetworkType() const {
    // A reachable network is reported as UnKnown, since only being offline is told apart.
    return Host::IsNetworkReachable() ? NetworkType::UnKnown : NetworkType::NO;
}

std::string ZelboSdk::GetDeviceUniqueID() const {
    return Host::DeviceUniqueId();
}

Vec2 ZelboSdk::GetMiniGameScreenSize() const {
    return Host::ScreenSize();
}

void ZelboSdk::WaitTo(float time, Callback<> callback) {
    StartTask(RunAfter(time, std::move(callback)));
}

// The callback is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle by the time it resumes.
Task ZelboSdk::RunAfter(float time, Callback<> callback) {
    co_await WaitSeconds(time);
    callback();
}

int ZelboSdk::ShowToast(Text text, bool blocksRaycasts, float duration) {
    return CustomToast::Toast(text, blocksRaycasts, duration);
}

ZelboSdkToast& ZelboSdk::GetToast() {
    return CustomToast::GetToast();
}

}  // namespace zentrix
