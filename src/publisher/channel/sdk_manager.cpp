/*
 * Creates the one SDKManager on first use and holds the checks made before a request: sign-in is
 * skipped while IsLogin is set, and an ad is asked for after its ready flag was seen true.
 */
#include "publisher/channel/sdk_manager.h"

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "publisher/channel/channel_sdk_callback.h"
#include "publisher/kit/persistent_object.h"

namespace zentrix {

SDKManager& SDKManager::Instance() {
    if (!instance_) {
        // Stored before InitCallback() runs, so a call to Instance() from in there gets this
        // object instead of making another.
        instance_ = &CreatePersistent<SDKManager>("SDKManager");
        ChannelSDKCallback::InitCallback();
    }
    return *instance_;
}

void SDKManager::OnFirstActivation() {
    EventManager::Instance().RegisterClientEventListener(ClientEventType::ReturnGame, this);
}

void SDKManager::OnDestroy() {
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::ReturnGame, this);
}

void SDKManager::OnFrame(float /*deltaTime*/) {
    if (Input::Pressed(Key::Escape)) Exit();
    if (Input::Pressed(Key::Home)) Exit();
}

void SDKManager::Login() {
    // The sign-in actions clear IsLogin on sign-out and on an account switch, after which a
    // request goes out again.
    if (ChannelSDKCallback::InitCallback().IsLogin) return Log::Info("玩家已经登录");
    Channel().Login();
}

void SDKManager::ShowInters() {
    if (IsInterFlag()) Channel().ShowInters();
}

void SDKManager::ShowReward() {
    if (!IsVideoFlag()) return;
    // Sent before the video is requested, and not at all when none is ready.
    EventManager::Instance().DispatchClientEvent(ClientEventType::ReturnGame);
    Channel().ShowReward();
}

void SDKManager::ShowBigNative() {
    if (Channel().getBigNativeFlag()) Channel().showBigNative();
}

void SDKManager::ShowHiddenVideo() {
    if (!Channel().getHiddenVideoFlag()) return;
    EventManager::Instance().DispatchClientEvent(ClientEventType::ReturnGame);
    Channel().ShowHiddenVideo();
}

}  // namespace zentrix
