#pragma once

#include <string>

#include "publisher/kit/kit_types.h"
#include "publisher/kit/kit_value.h"

namespace zentrix {

// Writes the JSON texts of analytics reports and user properties.
namespace ReportDataCreator {

// {"eventName": ..., "data": {...}, "level": ...}
std::string CreateReportJson(const std::string& eventName, const std::string& fieldName, const KitValue& value,
                             EventLevel level);
std::string CreateReportJson(const std::string& eventName, const KeyValues& values, EventLevel level);

// The "data" object alone.
std::string CreateDataReportJson(const std::string& fieldName, const KitValue& value);
std::string CreateDataReportJson(const KeyValues& values);

std::string CreateUserPropertyJson(const KeyValues& values);

}  // namespace ReportDataCreator

}  // namespace zentrix
