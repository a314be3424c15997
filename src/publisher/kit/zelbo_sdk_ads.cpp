/*
 * Routes ad calls and reports to the channel. Ad calls reach kesSdk_ only after ActiveChannel has
 * found it; results come back through OnRewardVideoCallBack and OnIntersCallBack, which run the
 * actions that the matching show call stored. One pair of video actions and one close action are
 * held at a time. Event reports go through shuShu_ instead.
 */
#include "publisher/kit/zelbo_sdk.h"

namespace zentrix {

bool ZelboSdk::HasVideo() {
    // True without a channel, as ShowVideo then runs the success action at once; HasInters is
    // false in that case.
    return !ActiveChannel() || kesSdk_->GetVideoFlag();
}

void ZelboSdk::ShowVideo(Text sceneName, Callback<> success, Callback<> fail) {
    // Copied rather than moved, since the path without a channel still calls success. Both actions
    // are stored before the channel starts, so its result finds this call's pair.
    videoSuccess_ = success;
    videoFail_ = std::move(fail);
    if (!ActiveChannel()) return success();
    kesSdk_->ShowVideo(sceneName);
}

void ZelboSdk::OnRewardVideoCallBack(bool watched) {
    watched ? InvokeVideoSuccess() : InvokeVideoFail();
}

void ZelboSdk::InvokeVideoSuccess() {
    videoSuccess_();
    OnVideoRewardSuccessEvent.Raise();
}

bool ZelboSdk::HasInters() {
    return ActiveChannel() && kesSdk_->GetIntersFlag();
}

void ZelboSdk::ShowInters(Text sceneName, Callback<> onClose) {
    intersClose_ = std::move(onClose);
    if (ActiveChannel()) kesSdk_->ShowInters(sceneName);
}

void ZelboSdk::OnIntersCallBack(CallBackCode code, Text /*data*/) {
    if (code == CallBackCode::IntersOnClose) intersClose_();
}

void ZelboSdk::ShowBanner(BannerType type) {
    if (ActiveChannel()) kesSdk_->ShowBanner(type);
}

void ZelboSdk::HideBanner() {
    if (ActiveChannel()) kesSdk_->HideBanner();
}

bool ZelboSdk::HasBigNative() {
    return ActiveChannel() && kesSdk_->GetBigNativeFlag();
}

void ZelboSdk::ShowBigNative() {
    if (ActiveChannel()) kesSdk_->ShowBigNative();
}

void ZelboSdk::HideBigNative() {
    if (ActiveChannel()) kesSdk_->HideBigNative();
}

void ZelboSdk::ShowFloatIconAd(float posX, float posY) {
    if (ActiveChannel()) kesSdk_->ShowFloatIcon(posX, posY);
}

void ZelboSdk::HideFloatIcon() {
    if (ActiveChannel()) kesSdk_->HideFloatIcon();
}

void ZelboSdk::DotEvent(Text eventName, Text field, const KitValue& value, EventLevel level) {
    shuShu_.DotEvent(eventName, field, value, level);
}

void ZelboSdk::DoEventMultipleWithLevel(Text eventName, EventLevel level, const KeyValues& keyValues) {
    shuShu_.DotEvent(eventName, keyValues, level);
}

void ZelboSdk::DoEventMultiple(Text eventName, const KeyValues& keyValues) {
    DoEventMultipleWithLevel(eventName, EventLevel::Level_0, keyValues);
}

void ZelboSdk::DoEventMultiple(Text eventName, const KVItems& items, EventLevel level) {
    DoEventMultipleWithLevel(eventName, level, items.Flatten());
}

void ZelboSdk::SetUserProperty(const KeyValues& data) {
    // The data is dropped without a report when there is no channel or UserPropertyIsEnable is
    // off.
    if (ActiveChannel() && UserPropertyIsEnable) kesSdk_->SetUserProperty(data);
}

}  // namespace zentrix
