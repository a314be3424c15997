/*
 * Builds a JSON object from one named value or from a flat list of alternating names and values,
 * then writes it as text, either bare or wrapped with the event's name and level. The two list
 * reports convert floats through their text, while single fields and user properties keep the
 * plain widened number.
 */
#include "publisher/analytics/report_data_creator.h"

#include "publisher/kit/zel_json.h"

namespace zentrix {
namespace {

// A float becomes a double here, so 0.1f turns into about 0.10000000149.
Json Widened(const KitValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

// A float goes through its text, so that 0.1f is reported as 0.1.
Json AsWritten(const KitValue& value) {
    return std::holds_alternative<float>(value) ? Json(Extension::ToZelDouble(value)) : Widened(value);
}

// An empty or blank name gives an empty object, and the value is dropped.
Json Field(const std::string& name, const KitValue& value) {
    Json data = Json::object();
    if (name.find_first_not_of(" \t\n\v\f\r") != std::string::npos) data[name] = Widened(value);
    return data;
}

Json Pairs(const KeyValues& values, Json (*convert)(const KitValue&)) {
    Json data = Json::object();
    // Testing i + 1 leaves out a last name without a value and copes with an empty list: "a", 1,
    // "b" gives {"a": 1}. A repeated name keeps its last value.
    for (size_t i = 0; i + 1 < values.size(); i += 2) data[TextForm(values[i])] = convert(values[i + 1]);
    return data;
}

std::string Report(const std::string& eventName, const Json& data, EventLevel level) {
    return ZelJson::ToJson(Json{{"eventName", eventName}, {"data", data}, {"level", static_cast<int>(level)}});
}

}  // namespace

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const std::string& fieldName,
                                                const KitValue& value, EventLevel level) {
    return Report(eventName, Field(fieldName, value), level);
}

std::string ReportDataCreator::CreateReportJson(const std::string& eventName, const KeyValues& values,
                                                EventLevel level) {
    return Report(eventName, Pairs(values, AsWritten), level);
}

std::string ReportDataCreator::CreateDataReportJson(const std::string& fieldName, const KitValue& value,
                                                    EventLevel /*level*/) {
    return ZelJson::ToJson(Field(fieldName, value));
}

std::string ReportDataCreator::CreateDataReportJson(const KeyValues& values, EventLevel /*level*/) {
    return ZelJson::ToJson(Pairs(values, AsWritten));
}

std::string ReportDataCreator::CreateUserPropertyJson(const KeyValues& values) {
    return ZelJson::ToJson(Pairs(values, Widened));
}

}  // namespace zentrix
