/*
 * Names the choices that callers pass to the kit and the answers it gives back.
 */
#pragma once

namespace zentrix {

enum class BannerType { Bottom, Top };

// Keep this order: ShowCustomAdPos reads the value as 3 * row + column, so BottomLeft, 6, is row
// 2, column 0.
enum class PivotType {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

enum class CallBackCode { IntersOnClose };

enum class EventLevel {
    Level_0,
    Level_1,
    Level_2,
    Level_3,
    Level_4,
    Level_5,
    Level_6,
    Level_7,
    Level_8,
    Level_9,
    Level_10
};

enum class NetworkType { WIFI, _5G, _4G, _3G, _2G, NO, UnKnown };

enum class DeviceType { UnKnown, Window, Android, Ios, Mac, Devtools };

}  // namespace zentrix
