/*
 * Reads content values out of parsed JSON, throwing a ContentError that carries the path to the
 * value. Member and At step down to a child and extend that path, and the ReadValue overloads turn
 * the value reached into a C++ type, often by way of As for a simpler type. Member also notes what
 * it handed out, which RejectUnread later compares with what is there. The views point into the
 * JSON, so it must outlive them and stay unchanged meanwhile.
 */
#include "engine/core/fields.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"

namespace zentrix {

Fields::Fields(const Json& value, std::string where, SceneObject* object)
    : value_(&value), where_(std::move(where)), object_(object) {}

// Fails on a value that is not an object, so even an optional Read throws there.
bool Fields::Has(std::string_view key) const {
    if (!IsObject()) Fail("needs an object");
    return value_->contains(key);
}

Fields Fields::Member(std::string_view key) {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    const Json& member = *value_->find(key);
    // Remembered by address, which identifies the member without copying its key.
    read_.push_back(&member);
    return {member, fmt::format("{}: {}", where_, key), object_};
}

// The returned keys are views into the JSON, and listing them does not count as reading them.
std::vector<std::string_view> Fields::Keys() const {
    if (!IsObject()) Fail("needs an object");
    std::vector<std::string_view> keys;
    for (const auto& [key, member] : value_->get_ref<const Json::object_t&>()) keys.emplace_back(key);
    return keys;
}

void Fields::RejectUnread() const {
    // A record may also be read from a text or a list, which has no keys to check.
    if (!IsObject()) return;
    for (const auto& [key, member] : value_->get_ref<const Json::object_t&>()) {
        if (std::ranges::find(read_, &member) == read_.end()) Fail(fmt::format("unknown field \"{}\"", key));
    }
}

std::size_t Fields::Size() const {
    if (!IsArray()) Fail("needs a list");
    return value_->size();
}

// Index 2 of a two-element list fails with "needs at least 3 elements".
Fields Fields::At(std::size_t index) const {
    if (index >= Size()) Fail(fmt::format("needs at least {} elements", index + 1));
    return {(*value_)[index], fmt::format("{}[{}]", where_, index), object_};
}

bool Fields::IsNumber() const {
    return value_->is_number();
}
bool Fields::IsString() const {
    return value_->is_string();
}
bool Fields::IsArray() const {
    return value_->is_array();
}
bool Fields::IsObject() const {
    return value_->is_object();
}

std::string_view Fields::Text() const {
    if (!IsString()) Fail("needs a text");
    return value_->get_ref<const std::string&>();
}

// Without a starting object the lookup fails just as for an unknown path.
SceneObject& Fields::ReferredObject() const {
    SceneObject* found = object_ ? object_->Find(Text()) : nullptr;
    if (!found) Fail(fmt::format("no object \"{}\"", Text()));
    return *found;
}

void Fields::Fail(std::string_view why) const {
    throw ContentError(fmt::format("{}: {}", where_, why));
}

void ReadValue(Fields& field, bool& out) {
    if (!field.Value().is_boolean()) field.Fail("needs true or false");
    out = field.Value().get<bool>();
}

void ReadValue(Fields& field, int& out) {
    // A number written with a fraction, even 2.0, is refused rather than rounded.
    if (!field.Value().is_number_integer()) field.Fail("needs a whole number");
    out = field.Value().get<int>();
}

void ReadValue(Fields& field, double& out) {
    if (!field.IsNumber()) field.Fail("needs a number");
    out = field.Value().get<double>();
}

void ReadValue(Fields& field, float& out) {
    out = static_cast<float>(field.As<double>());
}

void ReadValue(Fields& field, std::string& out) {
    out = field.Text();
}

void ReadValue(Fields& field, Vec2& out) {
    if (field.IsNumber()) {
        // A single 2 gives (2, 2).
        out.x = out.y = field.As<float>();
    } else {
        const auto [x, y] = field.As<std::array<float, 2>>();
        out = {x, y};
    }
}

void ReadValue(Fields& field, Color& out) {
    if (field.IsArray()) {
        const auto [r, g, b, a] = field.As<std::array<float, 4>>();
        out = {r, g, b, a};
        return;
    }
    const std::optional<Color> color = Color::Parse(field.Text());
    if (!color) field.Fail("needs a colour such as \"#ffd230\"");
    out = *color;
}

void ReadValue(Fields& field, Layer& out) {
    const std::optional<Layer> layer =
        field.IsNumber() ? static_cast<Layer>(field.As<int>()) : LayerNamed(field.Text());
    // The bound is checked for names too, since a name can be registered for any layer value. The
    // empty case comes first, because the optional may not be dereferenced then.
    if (!layer || static_cast<int>(*layer) >= kLayerCount) field.Fail("no such layer");
    out = *layer;
}

void ReadValue(Fields& field, LayerMask& out) {
    // Emptied first, so the list replaces a default mask instead of adding to it.
    out = {};
    for (const Layer layer : field.As<std::vector<Layer>>()) out.Add(layer);
}

void ReadValue(Fields& field, Tag& out) {
    const std::optional<Tag> tag = TagNamed(field.Text());
    if (!tag) field.Fail("no such tag");
    out = *tag;
}

void ReadValue(Fields& field, SceneObject*& out) {
    out = &field.ReferredObject();
}

// The position in the list becomes the enum's value, so the names must follow the order of the
// values without gaps, starting at zero.
std::size_t IndexOfName(const Fields& field, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, field.Text());
    if (found == names.end()) field.Fail(fmt::format("unknown value \"{}\"", field.Text()));
    return static_cast<std::size_t>(found - names.begin());
}

}  // namespace zentrix
