/*
 * Turns JSON templates into object trees. Definition loads a template and caches it with its bases
 * merged in, calling Resolve, which calls Definition again for each base. Build lays the overrides
 * over a copy, makes the tree switched off, lets the components read their fields and only then
 * switches it on, so hooks see a finished tree.
 */
#include "engine/core/templates.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/fields.h"
#include "engine/core/world.h"

namespace zentrix {
namespace {

std::string FileOf(std::string_view name) {
    return fmt::format("templates/{}.json", name);
}

}  // namespace

// Makes the whole tree before any component reads its fields, so that references may point anywhere in it.
class Templates::Builder {
public:
    void MakeTree(const Json& definition, const std::string& where, SceneObject& object) {
        Fields fields(definition, where, &object);
        fields.Read("name", object.name);
        fields.Read("layer", object.layer);
        fields.Read("tag", object.tag);
        fields.Read("position", object.localPosition);
        fields.Read("rotation", object.localRotation);
        fields.Read("scale", object.localScale);
        // The value is applied by Build or MakeChildren; reading it here counts the key as known
        // for RejectUnread.
        fields.Get("active", true);
        if (fields.Has("components")) MakeComponents(fields.Member("components"), object);
        if (fields.Has("children")) MakeChildren(fields.Member("children"), where, object);
        fields.RejectUnread();
    }

    void ReadAllFields() {
        for (auto& [component, fields] : unread_) {
            component->SetEnabled(fields.Get("enabled", component->IsEnabled()));
            component->ReadFields(fields);
            fields.RejectUnread();
        }
        // A second pass, so that a check can look at other components with their fields already
        // read.
        for (const auto& [component, fields] : unread_) component->OnAuthoringCheck();
    }

private:
    void MakeComponents(Fields components, SceneObject& object) {
        const auto& factories = Get().factories_;
        for (const std::string_view key : components.Keys()) {
            // "AudioSource#laser" is cut to "AudioSource" to find the factory, while the fields
            // are still taken by the full key. Without a '#' the whole key is used.
            const auto factory = factories.find(key.substr(0, key.find('#')));
            if (factory == factories.end()) components.Fail(fmt::format("unknown component \"{}\"", key));
            unread_.emplace_back(&object.Attach(factory->second()), components.Member(key));
        }
    }

    void MakeChildren(Fields children, const std::string& where, SceneObject& object) {
        for (const std::string_view key : children.Keys()) {
            Fields child = children.Member(key);
            // The key serves as the name unless the definition gives another. A child may be
            // marked active here without running hooks, because the root above it is still off.
            SceneObject& made = object.AddChild(std::string(key), child.Get("active", true));
            MakeTree(child.Value(), fmt::format("{}: {}", where, key), made);
        }
    }

    std::vector<std::pair<Component*, Fields>> unread_;
};

bool Templates::Exists(std::string_view name) {
    return Assets::Exists(FileOf(name));
}

SceneObject& Templates::Instantiate(std::string_view name, SceneObject* parent, const Json* overrides) {
    return Build(name, parent, overrides, true);
}

SceneObject& Templates::InstantiateOff(std::string_view name, SceneObject* parent, const Json* overrides) {
    return Build(name, parent, overrides, false);
}

SceneObject& Templates::Build(std::string_view name, SceneObject* parent, const Json* overrides, bool mayBeActive) {
    const Json* definition = &Definition(name);
    Json patched;
    if (overrides) {
        patched = *definition;
        // Patches a copy, since the cached definition is shared by later instances. Resolving
        // first lets the overrides name bases of their own.
        patched.merge_patch(Resolve(*overrides));
        definition = &patched;
    }

    if (!parent) parent = &World::Get().SceneRoot();
    // "enemies/soldier" gives the name "soldier"; without a slash, rfind's npos plus 1 wraps to 0
    // and keeps the whole name.
    SceneObject& object = parent->AddChild(std::string(name.substr(name.rfind('/') + 1)), false);
    try {
        Builder builder;
        builder.MakeTree(*definition, "assets/" + FileOf(name), object);
        builder.ReadAllFields();
    } catch (...) {
        object.Destroy();
        throw;
    }
    object.SetActive(mayBeActive && definition->value("active", true));
    return object;
}

const Json& Templates::Definition(std::string_view name) {
    auto& definitions = Get().definitions_;
    if (const auto known = definitions.find(name); known != definitions.end()) {
        if (!known->second) throw ContentError(fmt::format("assets/{}: is its own base", FileOf(name)));
        return *known->second;
    }
    // The null entry marks a template as being loaded. If "a" is based on "b" and "b" on "a", the
    // second lookup of "a" finds the null and throws instead of recursing forever.
    const auto entry = definitions.emplace(name, nullptr).first;
    try {
        entry->second = std::make_shared<const Json>(Resolve(*Assets::ReadJson(FileOf(name))));
    } catch (...) {
        // A mark left behind would make the next attempt report a template that is its own base,
        // whatever the real error was.
        definitions.erase(entry);
        throw;
    }
    return *entry->second;
}

Json Templates::Resolve(Json object) {
    if (object.contains("children")) {
        // Children are expanded before the merge, while each still has its own "base". A null
        // child passes through unchanged, so the merge can remove the inherited one.
        for (Json& child : object["children"]) child = Resolve(std::move(child));
    }
    if (!object.contains("base") || !object["base"].is_string()) return object;
    Json merged = Definition(object["base"].get<std::string>());
    object.erase("base");
    // The object's keys win: a base with rotation 30 and scale [2, 2] under an object with
    // rotation 0 gives rotation 0 and scale [2, 2]. Arrays are replaced whole.
    merged.merge_patch(object);
    return merged;
}

}  // namespace zentrix
