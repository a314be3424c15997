#pragma once

#include <string>

#include "engine/core/world.h"

namespace zentrix {

// Makes a scene object that outlives every scene, with one component.
template <class T>
T& CreatePersistent(std::string name) {
    return World::Get().KeptRoot().AddChild(std::move(name)).Add<T>();
}

}  // namespace zentrix
