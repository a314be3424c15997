#pragma once

#include <string>
#include <string_view>

namespace zentrix {

class Fields;

// Names an animation of whichever rig it is played on, or nothing. It is one pointer, and so is comparing two.
class AnimationRef {
public:
    AnimationRef() = default;
    // Looks the name up in a table, so make a reference once and keep it. An empty name gives the null reference.
    explicit AnimationRef(std::string_view name);

    std::string_view Name() const { return name_ ? std::string_view(*name_) : std::string_view(); }
    explicit operator bool() const { return name_ != nullptr; }
    bool operator==(const AnimationRef&) const = default;

private:
    const std::string* name_ = nullptr;
};

void ReadValue(Fields& field, AnimationRef& out);

}  // namespace zentrix
