#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/scene_object.h"
#include "engine/core/service.h"

namespace zentrix {

// Builds object trees from assets/templates/<name>.json. Every key is optional:
//
//   {"base": "enemies/soldier", "name": "Axeman", "active": true, "layer": "Enemy", "tag": "gunboss",
//    "position": [0, 1], "rotation": 30, "scale": [1, 1],
//    "components": {"Enemy1Controller": {"foot": "Foot", "radius": 1.2, "enabled": true}},
//    "children": {"Foot": {"position": [0, -0.9]}, "Bar": {"base": "battle/line_blood"}}}
//
// An object with a "base" is that template with its own keys merged over it; null removes an inherited key. A second
// component of one kind takes a suffix, as in "AudioSource#laser".
class Templates : public Service<Templates> {
public:
    template <class T>
    static void Register(std::string kind) {
        Get().factories_[std::move(kind)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }

    static bool Exists(std::string_view name);

    // A copy below `parent`, or at the top of the scene; switched on unless the template says otherwise. `overrides`
    // is merged over the template. Throws ContentError.
    static SceneObject& Instantiate(std::string_view name, SceneObject* parent = nullptr,
                                    const Json* overrides = nullptr);
    // The same, but left switched off, so that no hook has run yet.
    static SceneObject& InstantiateOff(std::string_view name, SceneObject* parent = nullptr,
                                       const Json* overrides = nullptr);

    // The template with its bases merged in.
    static const Json& Definition(std::string_view name);

private:
    class Builder;

    static SceneObject& Build(std::string_view name, SceneObject* parent, const Json* overrides, bool mayBeActive);
    static Json Resolve(Json object);

    std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> factories_;
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> definitions_;
};

}  // namespace zentrix
