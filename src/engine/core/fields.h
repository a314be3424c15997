#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/json.h"
#include "engine/core/scene_object.h"

namespace zentrix {

// A checked view of one value in a content file. Whatever is missing, misspelt or of the wrong type throws a
// ContentError that names the file and the entry.
//
// A type becomes readable through a member `ReadFields(Fields&)` or an overload of ReadValue; an enum through a
// function `EnumNames(E)` that returns its names in the order of its values.
class Fields {
public:
    // `object` is where references to scene objects start from.
    Fields(const Json& value, std::string where, SceneObject* object = nullptr);

    // Leaves `out` as it is when the key is absent.
    template <class T>
    void Read(std::string_view key, T& out) {
        if (Has(key)) Require(key, out);
    }
    template <class T>
    void Require(std::string_view key, T& out) {
        Fields member = Member(key);
        ReadValue(member, out);
    }
    template <class T>
    T Get(std::string_view key) {
        return Member(key).As<T>();
    }
    template <class T>
    T Get(std::string_view key, T fallback) {
        Read(key, fallback);
        return fallback;
    }
    template <class T>
    T As() {
        T value{};
        ReadValue(*this, value);
        return value;
    }

    bool Has(std::string_view key) const;
    Fields Member(std::string_view key);
    std::vector<std::string_view> Keys() const;
    // Fails on a key that nothing has asked for.
    void RejectUnread() const;

    std::size_t Size() const;
    Fields At(std::size_t index) const;

    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    std::string_view Text() const;
    const Json& Value() const { return *value_; }

    // The object at the path that this value holds, such as "Foot", "../Skeleton" or ".".
    SceneObject& ReferredObject() const;
    [[noreturn]] void Fail(std::string_view why) const;

private:
    const Json* value_;
    std::string where_;
    SceneObject* object_;
    std::vector<const Json*> read_;
};

void ReadValue(Fields& field, bool& out);
void ReadValue(Fields& field, int& out);
void ReadValue(Fields& field, float& out);
void ReadValue(Fields& field, double& out);
void ReadValue(Fields& field, std::string& out);
void ReadValue(Fields& field, Vec2& out);       // [x, y], or one number for both
void ReadValue(Fields& field, Color& out);      // "#rrggbb", "#rrggbbaa" or [r, g, b, a]
void ReadValue(Fields& field, Layer& out);      // its name or number
void ReadValue(Fields& field, LayerMask& out);  // a list of layers
void ReadValue(Fields& field, Tag& out);
void ReadValue(Fields& field, SceneObject*& out);
std::size_t IndexOfName(const Fields& field, std::span<const std::string_view> names);

template <std::derived_from<Component> T>
void ReadValue(Fields& field, T*& out) {
    out = field.ReferredObject().Get<T>();
    if (!out) field.Fail("that object lacks the component");
}

template <class T>
void ReadValue(Fields& field, Handle<T>& out) {
    out = field.As<T*>();
}

template <class E>
requires std::is_enum_v<E> && requires(E value) {
    EnumNames(value);
}
void ReadValue(Fields& field, E& out) {
    const auto& names = EnumNames(E{});
    out = static_cast<E>(IndexOfName(field, names));
}

template <class T>
requires requires(T record, Fields fields) {
    record.ReadFields(fields);
}
void ReadValue(Fields& field, T& out) {
    out.ReadFields(field);
    field.RejectUnread();
}

template <class T>
void ReadValue(Fields& field, std::optional<T>& out) {
    out = field.As<T>();
}

template <class T>
void ReadValue(Fields& field, std::vector<T>& out) {
    out.clear();
    for (std::size_t i = 0; i < field.Size(); ++i) out.push_back(field.At(i).As<T>());
}

template <class T, std::size_t N>
void ReadValue(Fields& field, std::array<T, N>& out) {
    if (field.Size() != N) field.Fail("needs " + std::to_string(N) + " elements");
    for (std::size_t i = 0; i < N; ++i) out[i] = field.At(i).As<T>();
}

}  // namespace zentrix
