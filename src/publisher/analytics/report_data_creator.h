#pragma once

#include <string>

#include "publisher/kit/kit_types.h"
#include "publisher/kit/kit_value.h"

namespace zentrix {

// Writes the JSON texts of analytics reports and user properties.
struct ReportDataCreator {
    // {"eventName": ..., "data": {...}, "level": ...}
    static std::string CreateReportJson(const std::string& eventName, const std::string& fieldName,
                                        const KitValue& value, EventLevel level);
    static std::string CreateReportJson(const std::string& eventName, const KeyValues& values, EventLevel level);

    // The "data" object alone, which has no place for the level.
    static std::string CreateDataReportJson(const std::string& fieldName, const KitValue& value, EventLevel level);
    static std::string CreateDataReportJson(const KeyValues& values, EventLevel level);

    static std::string CreateUserPropertyJson(const KeyValues& values);
};

}  // namespace zentrix
