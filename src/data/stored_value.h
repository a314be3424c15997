#pragma once

// For this folder's source files only: it brings in the whole JSON library.

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/counts.h"
#include "data/ordered_map.h"
#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/storage/store.h"

namespace zentrix {

// Specialised for each stored record with `static void Visit(auto& record, auto member)`, which calls
// member(name, field) in the stored order. One list thus serves writing and reading.
template <class Record>
struct StoredForm;

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(ToJson(element));
        return list;
    } else {
        Json object = Json::object();
        StoredForm<T>::Visit(value, [&object](const char* name, const auto& field) { object[name] = ToJson(field); });
        return object;
    }
}

template <class T>
Json ToJson(const OrderedMap<T>& records) {
    Json object = Json::object();
    for (const auto& [key, record] : records) object[key] = ToJson(*record);
    return object;
}

template <class T>
void StoreJson(std::string_view key, const T& value) {
    Store::Get().SetString(key, ToJson(value).dump());
}

template <class T>
void StoreAndFlush(std::string_view key, const T& value) {
    StoreJson(key, value);
    Store::Get().Flush();
}

// Reads one entry of the store, trusting nothing in it. What cannot be used is logged and read as absent, and the
// entry is copied to "<key>_unreadable" before anything can overwrite it.
class StoredValue {
public:
    explicit StoredValue(const char* key) : key_(key) {}

    int Int(int fallback, int least = 0, int most = std::numeric_limits<int>::max());
    bool Flag(bool fallback) { return Int(fallback, 0, 1) == 1; }
    std::string Text();
    std::optional<DateTime> Date();

    // Overwrites the parts of `value` that are stored soundly. Lists are matched by position and keep their length.
    template <class T>
    bool ReadInto(T& value) {
        const Json json = Parse();
        return !json.is_null() && Read(json, value);
    }

    // The records in a stored object or array, in order.
    template <class Record>
    std::vector<Record> Records() {
        std::vector<Record> records;
        for (const Json& element : Parse()) {
            if (!Read(element, records.emplace_back())) records.pop_back();
        }
        return records;
    }

    // Returns `sound`, and reports the entry when it is not.
    bool Check(bool sound, std::string_view otherwise);
    void Limit(int& value, int least, int most = std::numeric_limits<int>::max());

private:
    static constexpr std::size_t kLongestField = 200;

    Json Parse();  // null when absent or unusable

    template <class T>
    bool Read(const Json& json, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!Check(json.is_boolean(), "a flag is expected")) return false;
            value = json.get<bool>();
        } else if constexpr (std::is_scalar_v<T>) {
            if (!Check(json.is_number(), "a number is expected")) return false;
            const double number = json.get<double>();
            value = static_cast<T>(std::is_floating_point_v<T> ? number : Saturated(number));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (json.is_null()) return false;
            const auto* text = json.get_ptr<const std::string*>();
            if (!Check(text && text->size() <= kLongestField, "a short text is expected")) return false;
            value = *text;
        } else if constexpr (std::ranges::range<T>) {
            if (!Check(json.is_array(), "a list is expected")) return false;
            Check(json.size() <= value.size(), "a list is too long");
            for (std::size_t i = 0; i < std::min(json.size(), value.size()); ++i) Read(json[i], value[i]);
        } else {
            if (!Check(json.is_object(), "a record is expected")) return false;
            StoredForm<T>::Visit(value, [&](const char* name, auto& field) {
                if (const auto member = json.find(name); member != json.end()) Read(*member, field);
            });
        }
        return true;
    }

    const char* key_;
    bool reported_ = false;
};

}  // namespace zentrix
