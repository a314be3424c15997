/*
 * Keeps each animation name once in a shared set, so equal names give equal pointers.
 */
#include "engine/animation/animation_ref.h"

#include <set>

#include "engine/core/fields.h"

namespace zentrix {

AnimationRef::AnimationRef(std::string_view name) {
    static std::set<std::string, std::less<>> names;
    if (name.empty()) return;
    const auto known = names.find(name);
    // Nodes of a std::set do not move on insertion, so pointers handed out earlier stay valid.
    name_ = &*(known != names.end() ? known : names.emplace(name).first);
}

void ReadValue(Fields& field, AnimationRef& out) {
    out = AnimationRef(field.Text());
}

}  // namespace zentrix
