/*
 * Declares the component through which native answers reach the game's installed actions. Most
 * handlers only forward to the ChannelSDKInterface singleton, while OnLoginSuccess also records
 * the sign-in and OnSelectResult first splits its payload.
 */
#pragma once

#include <mutex>
#include <string>

#include "engine/core/component.h"
#include "publisher/channel/channel_sdk_interface.h"
#include "publisher/channel/wire.h"

namespace zentrix {

// Receives the native side's answers and runs the actions installed on ChannelSDKInterface.
class ChannelSDKCallback : public Component {
public:
    // The receiver, made on first use.
    static ChannelSDKCallback& InitCallback();

    // Logs and drops an answer that is malformed.
    void recieveMessageFromAndroid(std::string_view data);
    // Takes an answer that is already parsed. What msg must hold depends on the type, and some
    // types do not read it.
    void Dowork(FromAndroid type, const std::string& msg);

    void OnInitSDKSuccessful() { Channel().OnInitSDKSuccessful(); }
    void OnInitSDKFail() { Channel().OnInitSDKFail(); }
    void OnLoginSuccess();
    void OnLoginFail() { Channel().OnLoginFail(); }
    void OnLoginOut() { Channel().OnLoginOut(); }
    void OnSwitchAccount() { Channel().OnSwitchAccount(); }
    void OnRewardVideo(const std::string& code) { Channel().OnRewardVideo(code); }
    void OnResourceResult(const std::string& msg) { Channel().OnResourceResult(msg); }
    void OnGameArchiveResult(const std::string& msg) { Channel().OnGameArchiveResult(msg); }
    void OnBlockedWordsResult(bool reqSuccess, bool isContain) {
        Channel().OnBlockedWordsResult(reqSuccess, isContain);
    }

    bool IsLogin = false;

    // Ignores messages for any method other than kReceiverMethod.
    void OnMessage(std::string_view method, std::string_view text) override;

private:
    static ChannelSDKInterface& Channel() { return ChannelSDKInterface::Instance(); }
    void OnSelectResult(const std::string& msg);

    // InitCallback reads and sets this under lock_, and any new access should take the same lock.
    static inline Handle<ChannelSDKCallback> instance_;
    static inline std::mutex lock_;
};

}  // namespace zentrix
