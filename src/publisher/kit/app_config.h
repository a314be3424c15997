#pragma once

#include <string_view>

namespace zentrix {

enum class AppChannel {
    Kes = 1,
    Google,
    IOSInland,
    IOSOverseas,
    ByteDanceMiniGame,
    Test,
    WeChat,
    ByteDanceMiniGameIOS,
    OppoMini,
    VivoMini,
};

enum class BuildType { Base, Alpha, Beta, RC, Release };

// The kit's build constants.
struct AppConfig {
    // The platform switch. While it is off, every call of the kit gives its fixed fallback.
    static inline bool SDK_ON = true;

    static constexpr AppChannel CHANNEL = AppChannel::Kes;
    static constexpr std::string_view VERSION = "1.0.0";
    static constexpr BuildType BUILD_TYPE = BuildType::Release;
    static constexpr std::string_view BUILD_DATE_TIME = "230802";
    static constexpr std::string_view BYTE_DANCE_VIDEO_AD_ID = "";
    static constexpr std::string_view BYTE_DANCE_INTERS_AD_ID = "";
    static constexpr int BYTE_DANCE_ANDROID_CHANNEL_ID = -1;
};

}  // namespace zentrix
