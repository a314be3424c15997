#pragma once

#include <string_view>

namespace zentrix {

// The wire between the game and the publisher's native kit in the host activity.

// Takes a command code and its payload.
inline constexpr std::string_view kCommandMethod = "ReciveMessageFromTavik";
// Takes one analytics report.
inline constexpr std::string_view kReportMethod = "ReportEvent";
// Answers arrive as messages to this scene object and method, with the text {"type": ..., "msg": ...}.
inline constexpr std::string_view kReceiverObject = "KesReceive";
inline constexpr std::string_view kReceiverMethod = "recieveMessageFromAndroid";
// The payload of FromAndroid::onResult for a video that was watched to its reward.
inline constexpr std::string_view kVideoWatched = "1";

enum class SendAndroid {
    InitSDK = 0,
    Login = 1,
    ShowInterVideo = 3,
    BannerAD = 4,
    ShowRewardedVideo = 5,
    Exit = 8,
    ShowSplash = 11,
    queryGameData = 12,
    OpenMoment = 13,
    HideBanner = 14,
    getBigNativeFlag = 15,
    hideBigNative = 16,
    checkBigNative = 17,
    OpenMoreGame = 18,
    showBigNative = 19,
    UmCustomEvent = 20,
    UmCustomEvents = 21,
    switchAccount = 22,
    onLogout = 23,
    UmRegisterEvent = 24,
    setGameArchive = 25,
    getGameArchive = 26,
    showNativeInters = 27,
    setVibrator = 28,
    requestChannelValue = 29,
    getBlockedWords = 30,
    ClearGameArchive = 31,
    showHiddenVideo = 32,
    callSpecialFinc = 33,
    ShowFloatIcon = 34,
    HideFloatIcon = 35,
    ReportEvent = 36,
    SelectmutualPush = 37,
    setUserProperty = 38,
};

enum class FromAndroid {
    InitSDKSuccessful = 0,
    InitSDKFail = 1,
    LoginSuccess = 2,
    LoginFail = 3,
    Exit = 4,
    onResult = 7,
    onResourceResult = 8,
    LogOut = 9,
    onSwitchAccount = 10,
    GameArchive = 12,
    OnSelectResult = 13,
};

}  // namespace zentrix
