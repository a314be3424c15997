/*
 * Gives the game one shared component through which it talks to the channel. Simple requests are
 * forwarded inline to the current ChannelSDKInterface; sign-in and the ads that need a check first
 * are defined in the source file. Apart from the flags and the channel number, answers do not come
 * back through these functions: they reach the callbacks on ChannelSDKInterface.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "publisher/channel/channel_sdk_interface.h"
#include "publisher/kit/event_manager.h"

namespace zentrix {

// The channel's operations with their checks: no ad is asked for unless one is ready, nobody signs in twice.
// It also hands the back and home keys to the native side.
class SDKManager : public Component, public IClientEventListener {
public:
    using Text = const std::string&;

    static SDKManager& Instance();

    void Login();
    void Logout() { Channel().Logout(); }
    void switchAccount() { Channel().SwitchAccount(); }
    void Exit() { Channel().Exit(); }
    int requestChannelValue() { return Channel().requestChannelValue(); }
    Text GetUid() const { return uid; }

    void ShowSplash() { Channel().ShowSplash(); }
    void ShowBanner(Text msg) { Channel().ShowBanner(msg); }
    void HidenBanner() { Channel().HideBanner(); }
    // Asks the host on each call, so the answer can change between two calls; false also stands
    // for a failed query.
    bool IsInterFlag() { return Channel().getIntersFlag(); }
    bool IsVideoFlag() { return Channel().getVideoFlag(); }
    void ShowInters();
    void ShowReward();
    void ShowBigNative();
    void ShowHiddenVideo();
    void ShowFloatIcon(float posx, float posy) { Channel().ShowFloatIcon(posx, posy); }
    void SelectmutualPush(int pushStyle) { Channel().SelectmutualPush(pushStyle); }

    void QueryGameDate(Text url) { Channel().queryGameData(url); }
    void setGameArchive(Text version, Text gameArchive) { Channel().setGameArchive(version, gameArchive); }
    void getGameArchive(Text version) { Channel().getGameArchive(version); }
    void ClearGameArchive(Text version) { Channel().ClearGameArchive(version); }
    // An empty text is replaced by "default"; the string built for the choice lives until the
    // forwarded call returns.
    void getBlockedWords(Text str) { Channel().getBlockedWords(str.empty() ? "default" : str); }

    void UmCustomEvent(Text event) { Channel().UmCustomEvent(event); }
    void UmCustomEvents(Text key, Text value) { Channel().UmCustomEvents(key, value); }
    void setReportEvent(Text data) { Channel().ReportEvent(data); }
    void setUserProperty(Text str) { Channel().setUserProperty(str); }

    void OnClientEventHandler(ClientEventType, const std::vector<KitValue>&) override {}

    std::string uid;

    void OnFirstActivation() override;
    void OnFrame(float deltaTime) override;
    void OnDestroy() override;

private:
    // Looked up on each use and not stored, so no reference is left dangling when
    // ChannelSDKInterface::Reset() destroys the object.
    static ChannelSDKInterface& Channel() { return ChannelSDKInterface::Instance(); }

    static inline Handle<SDKManager> instance_;
};

}  // namespace zentrix
