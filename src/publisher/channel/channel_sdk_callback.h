#pragma once

#include <mutex>
#include <string>

#include "engine/core/component.h"
#include "publisher/channel/wire.h"

namespace zentrix {

// Receives the native side's answers and runs the actions installed on ChannelSDKInterface.
class ChannelSDKCallback : public Component {
public:
    // The receiver, made on first use.
    static ChannelSDKCallback& InitCallback();

    // Logs and drops an answer that is malformed.
    void recieveMessageFromAndroid(std::string_view data);

    bool IsLogin = false;

    void OnMessage(std::string_view method, std::string_view text) override;

private:
    void Dowork(FromAndroid type, const std::string& msg);

    static inline Handle<ChannelSDKCallback> instance_;
    static inline std::mutex lock_;
};

}  // namespace zentrix
