/*
 * Turns untyped kit values into text and into numbers. The numeric converters share ToNumber,
 * which returns a value of the wanted type as it is and sends any other through TextForm and a
 * parser.
 */
#include "publisher/kit/kit_value.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace zentrix {
namespace {

template <class Number>
Number ToNumber(const KitValue& value) {
    if (const Number* same = std::get_if<Number>(&value)) return *same;
    const std::string text = TextForm(value);
    const char* end = text.data() + text.size();
    Number number{};
    const auto parsed = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12" gives 12, while "12a" stops early and throws, as
    // does "300000000000" for a 32-bit target, or a bool, whose text is "True".
    if (parsed.ec != std::errc{} || parsed.ptr != end) throw std::invalid_argument("not a number: " + text);
    return number;
}

}  // namespace

KeyValues KVItems::Flatten() const {
    KeyValues flat;
    for (const auto& [key, value] : pairs) flat.insert(flat.end(), {key, value});
    return flat;
}

std::string TextForm(const KitValue& value) {
    // Without this branch fmt would write true and false in lower case.
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::int64_t Extension::ToZelLong(const KitValue& value) {
    return ToNumber<std::int64_t>(value);
}

std::int32_t Extension::ToZelInt(const KitValue& value) {
    return ToNumber<std::int32_t>(value);
}

float Extension::ToZelFloat(const KitValue& value) {
    return ToNumber<float>(value);
}

double Extension::ToZelDouble(const KitValue& value) {
    return ToNumber<double>(value);
}

bool Extension::ToZelBool(const KitValue& value) {
    return std::get<bool>(value);
}

}  // namespace zentrix
