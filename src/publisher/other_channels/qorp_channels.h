#pragma once

namespace zentrix {

// The ids under which the mini-game platforms know the game.
struct QorpChannels {
    int ByteDanceChannelID = -1;
    int WechatChannelID = -1;
    int OppoChannelID = -1;
    int VivoChannelID = -1;

    // The Android build belongs to none of them.
    static int GetChannelID() { return -1; }
};

}  // namespace zentrix
