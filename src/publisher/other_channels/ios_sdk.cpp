/*
 * Turns named messages from the iOS side into callbacks and into pausing or resuming the game. The
 * receiver is a persistent component, and the channel object hooks its own handlers into it on
 * construction and unhooks them on destruction. Analytics events are turned into JSON here and
 * handed to DotEvent.
 */
#include "publisher/other_channels/ios_sdk.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "publisher/analytics/report_data_creator.h"
#include "publisher/kit/persistent_object.h"
#include "publisher/kit/zelbo_sdk.h"

namespace zentrix {

void IOSSdkCallBack::Initialize(Callback<> videoSuccess, Callback<> interSuccess, Callback<bool> login,
                                Callback<bool> initSdk) {
    videoSuccessCallBack_ = std::move(videoSuccess);
    interSuccessCallBack_ = std::move(interSuccess);
    loginCallBack_ = std::move(login);
    initSdkCallBack_ = std::move(initSdk);
}

// The names must match exactly, and an unknown one is ignored. The text matters only for the login
// and init results.
void IOSSdkCallBack::OnMessage(std::string_view method, std::string_view text) {
    if (method == "VideoPlaybackComplete") VideoPlaybackComplete();
    if (method == "IntersPlaybackComplete") IntersPlaybackComplete();
    if (method == "OnLoginIn") OnLoginIn(text);
    if (method == "SDKInitSuccess") SDKInitSuccess(text);
    if (method == "StopGame") StopGame();
    if (method == "ResumeGame") ResumeGame();
}

void IOSSdkCallBack::StopGame() {
    Log::Info("##Zelbo StopGame");
    // A second stop must not get through: it would save the time scale 0 set by the first, and
    // resuming would then leave the game frozen.
    if (isPauseByIOS_) return;
    Audio::Get().SetVolume(0);
    isPauseByIOS_ = true;
    // Has to be read before the scale is set to 0. A game running at 2 is resumed at 2.
    cacheTimeScale_ = Time::Scale();
    Time::SetScale(0);
    Log::Info("##Zelbo IOS端暂停游戏");
    ZelboSdk::InvokeIOSPauseEvent(true);
}

void IOSSdkCallBack::ResumeGame() {
    Log::Info("##Zelbo ResumeGame");
    if (!isPauseByIOS_) return;
    Audio::Get().SetVolume(1);
    Time::SetScale(cacheTimeScale_);
    isPauseByIOS_ = false;
    Log::Info("##Zelbo IOS端恢复游戏");
    ZelboSdk::InvokeIOSPauseEvent(false);
}

IOSSdkInstance::IOSSdkInstance(bool isEnable) {
    // A disabled channel makes no receiver, and callBack_ stays empty.
    if (!isEnable) return;
    IOSSdkCallBack* receiver = &CreatePersistent<IOSSdkCallBack>("ZELBO_SDK_IOS_CALLBACK");
    receiver->Initialize({*receiver, [this] { OnVideoSuccess(); }}, {*receiver, [this] { OnIntersSuccess(); }},
                         {*receiver, [this](bool succeeded) { OnLogin(succeeded); }},
                         {*receiver, [this](bool succeeded) { OnInitSdk(succeeded); }});
    callBack_ = receiver;
}

IOSSdkInstance::~IOSSdkInstance() {
    // The receiver can outlive this object, and its callbacks hold this pointer, so they are
    // replaced with empty ones.
    if (callBack_) callBack_->Initialize({}, {}, {}, {});
}

void IOSSdkInstance::ShuShuDotEvent(Text eventName, Text data, const KitValue& value, EventLevel level) {
    DotEvent(eventName, ReportDataCreator::CreateDataReportJson(data, value, level));
}

void IOSSdkInstance::ShuShuDotEvent(Text eventName, const KeyValues& values, EventLevel level) {
    DotEvent(eventName, ReportDataCreator::CreateDataReportJson(values, level));
}

}  // namespace zentrix
