/*
 * Abstract face of the native kit, held as one shared object. Requests go out through the virtual
 * functions; what the native side answers later comes back through the public Callback fields,
 * which callers fill in beforehand. The yes-or-no flags and the channel number are the exception:
 * they return their answer at once. An assignment to a field displaces the action it held.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"

namespace zentrix {

// Everything that can be asked of the native kit, and the actions that take its answers.
class ChannelSDKInterface {
public:
    using Text = const std::string&;

    static ChannelSDKInterface& Instance();
    // Destroys the object with the actions installed on it. References obtained earlier dangle,
    // and the next Instance() starts with empty callbacks.
    static void Reset() { instance_.reset(); }
    virtual ~ChannelSDKInterface() = default;

    virtual void Login() = 0;
    virtual void SwitchAccount() = 0;
    virtual void Logout() = 0;
    virtual bool isSupportExit() = 0;
    virtual void Exit() = 0;
    // Returned as a plain number; KesSdkInstance turns it into a ChannelName.
    virtual int requestChannelValue() = 0;

    virtual void ShowBanner(Text msg) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowSplash() = 0;
    virtual bool getIntersFlag() = 0;
    virtual void ShowInters() = 0;
    virtual bool getVideoFlag() = 0;
    virtual void ShowReward() = 0;
    virtual bool getBigNativeFlag() = 0;
    virtual void showBigNative() = 0;
    virtual void hideBigNative() = 0;
    virtual void checkBigNative() = 0;
    virtual bool getHiddenVideoFlag() = 0;
    virtual void ShowHiddenVideo() = 0;
    virtual void ShowFloatIcon(float posx, float posy) = 0;
    virtual void HideFloatIcon() = 0;
    virtual void Openforum() = 0;
    virtual void OpenMoreGame() = 0;
    virtual void SelectmutualPush(int pushStyle) = 0;

    virtual void queryGameData(Text url) = 0;
    virtual void setGameArchive(Text gameArchiveVersion, Text gameArchive) = 0;
    virtual void getGameArchive(Text gameArchiveVersion) = 0;
    virtual void ClearGameArchive(Text gameArchiveVersion) = 0;
    virtual void getBlockedWords(Text words) = 0;

    virtual void UmCustomEvent(Text event) = 0;
    virtual void UmCustomEvents(Text key, Text value) = 0;
    virtual void UmRegisterEvent(Text event) = 0;
    virtual void ReportEvent(Text event) = 0;
    virtual void setUserProperty(Text str) = 0;

    Callback<> OnInitSDKSuccessful, OnInitSDKFail, OnLoginSuccess, OnLoginFail, OnLoginOut, OnSwitchAccount;
    // The reward text is a result code that gets compared with kVideoWatched: "1" counts as
    // watched, any other text does not.
    Callback<std::string> OnRewardVideo, OnResourceResult, OnGameArchiveResult;
    // Whether the query succeeded, and whether the text holds a blocked word.
    Callback<bool, bool> OnBlockedWordsResult;

private:
    static inline std::unique_ptr<ChannelSDKInterface> instance_;
};

}  // namespace zentrix
