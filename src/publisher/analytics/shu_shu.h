#pragma once

#include <string>

#include "publisher/kit/kit_types.h"
#include "publisher/kit/kit_value.h"

namespace zentrix {

// Takes analytics events: one field with a text, a float or an int, or several fields.
class IShuShuDotEventCaller {
public:
    virtual ~IShuShuDotEventCaller() = default;
    virtual void ShuShuDotEvent(const std::string& eventName, const std::string& data, const KitValue& value,
                                EventLevel level) = 0;
    virtual void ShuShuDotEvent(const std::string& eventName, const KeyValues& values, EventLevel level) = 0;
};

// Routes analytics events to the channel.
class ShuShu {
public:
    explicit ShuShu(IShuShuDotEventCaller* caller) : Caller(caller) {}

    void DotEvent(const std::string& eventName, const std::string& field, const KitValue& value,
                  EventLevel level) const;
    void DotEvent(const std::string& eventName, const KeyValues& values, EventLevel level) const;

    IShuShuDotEventCaller* Caller;
};

}  // namespace zentrix
