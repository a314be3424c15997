#include "publisher/other_channels/qorp_channels.h"

#include "engine/core/assets.h"
#include "engine/core/fields.h"

namespace zentrix {

void QorpChannels::ReadFields(Fields& fields) {
    fields.Read("ByteDanceChannelID", ByteDanceChannelID);
    fields.Read("WechatChannelID", WechatChannelID);
    fields.Read("OppoChannelID", OppoChannelID);
    fields.Read("VivoChannelID", VivoChannelID);
}

const QorpChannels& QorpChannels::Settings() {
    constexpr auto kFile = "ZelboTavikTool/QorpChannels.json";
    static const auto settings = Fields(*Assets::ReadJson(kFile), kFile).As<QorpChannels>();
    return settings;
}

int QorpChannels::GetChannelID() {
    Settings();  // A broken file shows in every build, not only in those that read an id from it.
    return -1;
}

}  // namespace zentrix
