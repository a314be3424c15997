#include "publisher/analytics/shu_shu.h"

namespace zentrix {

void ShuShu::DotEvent(const std::string& eventName, const std::string& field, const KitValue& value,
                      EventLevel level) const {
    if (!Caller) return;
    // An empty text only says that the event happened, so it is counted.
    if (value == KitValue{std::string()}) {
        Caller->ShuShuDotEvent(eventName, field, 1, EventLevel::Level_0);
    } else {
        Caller->ShuShuDotEvent(eventName, field, value, level);
    }
}

void ShuShu::DotEvent(const std::string& eventName, const KeyValues& values, EventLevel level) const {
    if (Caller) Caller->ShuShuDotEvent(eventName, values, level);
}

}  // namespace zentrix
