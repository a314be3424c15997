#pragma once

#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/host.h"

namespace zentrix {

// Unguarded calls into the host activity. They do nothing while the channel is not enabled.
class AndroidSdk {
public:
    explicit AndroidSdk(bool isEnable) : IsEnable(isEnable) {
        if (IsEnable) Log::Info("@@##TrumAndroidSdkInstance创建成功");
    }

    HostValue CallReturn(std::string_view methodName, const std::vector<HostValue>& arguments = {}) const {
        return IsEnable ? Host::Activity().Call(methodName, arguments) : HostValue{};
    }
    void Call(std::string_view methodName, const std::vector<HostValue>& arguments = {}) const {
        CallReturn(methodName, arguments);
    }
    // The engine's bridge finds static methods by their names too.
    void CallStatic(std::string_view methodName, const std::vector<HostValue>& arguments = {}) const {
        Call(methodName, arguments);
    }
    static void DebugLog(std::string_view log) { Log::Info("@@##zelbosdk:{}", log); }

    const bool IsEnable;
};

}  // namespace zentrix
