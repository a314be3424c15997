/*
 * Keeps the names of layers and tags in two separate maps; a name not yet registered is found as
 * empty.
 */
#include "engine/core/layer.h"

#include <map>
#include <string>

namespace zentrix {
namespace {

// The transparent comparison lets find take a string_view without building a string.
template <class T>
std::map<std::string, T, std::less<>> names;

template <class T>
std::optional<T> Named(std::string_view name) {
    const auto found = names<T>.find(name);
    if (found == names<T>.end()) return std::nullopt;
    return found->second;
}

}  // namespace

void NameLayer(Layer layer, std::string_view name) {
    // Naming again replaces the earlier value.
    names<Layer>[std::string(name)] = layer;
}
void NameTag(Tag tag, std::string_view name) {
    names<Tag>[std::string(name)] = tag;
}
std::optional<Layer> LayerNamed(std::string_view name) {
    return Named<Layer>(name);
}
std::optional<Tag> TagNamed(std::string_view name) {
    return Named<Tag>(name);
}

}  // namespace zentrix
