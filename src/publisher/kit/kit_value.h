#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zentrix {

// An untyped value of an analytics report or a user property.
using KitValue = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;

// Keys and values in turn: key1, value1, key2, value2...
using KeyValues = std::vector<KitValue>;

// Pairs in the order in which they were added.
struct KVItems {
    std::vector<std::pair<KitValue, KitValue>> pairs;

    KeyValues Flatten() const;
};

std::string TextForm(const KitValue& value);

// Each takes the value as that type, or else parses its text form; each throws when it cannot.
namespace Extension {
std::int64_t ToZelLong(const KitValue& value);
std::int32_t ToZelInt(const KitValue& value);
float ToZelFloat(const KitValue& value);
double ToZelDouble(const KitValue& value);
bool ToZelBool(const KitValue& value);
}  // namespace Extension

}  // namespace zentrix
