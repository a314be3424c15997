#pragma once

namespace zentrix {

class Fields;

// The ids under which the mini-game platforms know the game.
struct QorpChannels {
    int ByteDanceChannelID = -1;
    int WechatChannelID = -1;
    int OppoChannelID = -1;
    int VivoChannelID = -1;

    void ReadFields(Fields& fields);

    // Read from assets/ZelboTavikTool/QorpChannels.json on first use.
    static const QorpChannels& Settings();
    // This build's id: -1, as the Android build belongs to none of them.
    static int GetChannelID();
};

}  // namespace zentrix
