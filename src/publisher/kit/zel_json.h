#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace zentrix {

// Maps records to JSON and back by member name. A record lists its members once:
//     void Members(auto& visit) { visit("key", key); visit("version", version); }
// This header is heavy: include it from source files only.
class ZelJson {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        return Write(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    // Empty when the text is not JSON or has another shape. Absent and null members keep their defaults.
    template <class T>
    static std::optional<T> FromJson(std::string_view text) {
        try {
            const Json tree = Json::parse(text, RefuseDeepNesting);
            if (tree.is_null()) return std::nullopt;
            T value{};
            Read(tree, value);
            return value;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    template <class T>
    static Json Write(T value) {
        if constexpr (requires(Writer writer) { value.Members(writer); }) {
            Json tree = Json::object();
            Writer writer{tree};
            value.Members(writer);
            return tree;
        } else {
            return Json(value);
        }
    }

    template <class T>
    static Json Write(std::vector<T> list) {
        Json tree = Json::array();
        for (const T& item : list) tree.push_back(Write(item));
        return tree;
    }

    template <class T>
    static Json Write(std::optional<T> value) {
        return value ? Write(*value) : Json();
    }

private:
    // Copying or writing a tree recurses, so a peer must not choose its depth.
    static bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
        constexpr int kDeepest = 64;
        if (depth > kDeepest) throw std::invalid_argument("nested too deeply");
        return true;
    }

    struct Reader {
        const Json& tree;
        void operator()(const char* name, auto& member) const {
            const auto found = tree.find(name);
            if (found != tree.end() && !found->is_null()) Read(*found, member);
        }
    };

    struct Writer {
        Json& tree;
        void operator()(const char* name, const auto& member) const { tree[name] = Write(member); }
    };

    template <class T>
    static void Read(const Json& tree, T& value) {
        if constexpr (requires(Reader reader) { value.Members(reader); }) {
            if (!tree.is_object()) throw std::invalid_argument("not an object");
            Reader reader{tree};
            value.Members(reader);
        } else {
            value = tree.get<T>();
        }
    }

    static void Read(const Json& tree, Json::object_t& members) {
        members = Json::object_t(tree.get_ref<const Json::object_t&>());
    }

    template <class T>
    static void Read(const Json& tree, std::vector<T>& list) {
        for (const Json& item : tree.get_ref<const Json::array_t&>()) Read(item, list.emplace_back());
    }

    template <class T>
    static void Read(const Json& tree, std::optional<T>& value) {
        Read(tree, value.emplace());
    }
};

// A dictionary of untyped values.
struct ZelJsonObject : Json::object_t {
    static std::optional<ZelJsonObject> FromJson(std::string_view text) {
        const auto members = ZelJson::FromJson<Json::object_t>(text);
        return members ? std::optional(ZelJsonObject{*members}) : std::nullopt;
    }
    Json Tree() const { return static_cast<const Json::object_t&>(*this); }
    std::string ToJson() const { return ZelJson::ToJson(Tree()); }
};

namespace Extension {
std::string ToZelJson(const auto& value) {
    return ZelJson::ToJson(value);
}
}  // namespace Extension

}  // namespace zentrix
