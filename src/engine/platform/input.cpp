/*
 * Moves queued key and pointer events into the state that one frame sees, stopping at an event
 * that must wait, so that it and those behind it stay queued in order.
 */
#include "engine/platform/input.h"

#include <algorithm>

namespace zentrix {

std::optional<Key> KeyNamed(std::string_view name) {
    const auto found = std::ranges::find(kKeyNames, name);
    if (found == kKeyNames.end()) return std::nullopt;
    // Holds only while kKeyNames lists its names in the order of Key.
    return static_cast<Key>(found - kKeyNames.begin());
}

void Input::BeginFrame() {
    TakeKeys();
    TakePointers();
}

void Input::TakeKeys() {
    changed_.reset();
    for (; !keyQueue_.empty(); keyQueue_.pop_front()) {
        const auto [key, down] = keyQueue_.front();
        if (held_[Index(key)] == down || (down && covered_)) continue;
        // For down, up, down in one frame, the first is taken and the other two wait.
        if (changed_[Index(key)]) return;
        held_[Index(key)] = down;
        changed_[Index(key)] = true;
        lastWasKeyboard_ |= down;
    }
}

void Input::TakePointers() {
    using enum PointerEvent::Kind;
    pointerEvents_.clear();
    for (; !pointerQueue_.empty(); pointerQueue_.pop_front()) {
        const PointerEvent& event = pointerQueue_.front();
        const auto isItsPress = [&event](const PointerEvent& taken) {
            return taken.kind == Down && taken.id == event.id;
        };
        // A release whose press came in an earlier frame passes at once.
        if (event.kind == Up && std::ranges::any_of(pointerEvents_, isItsPress)) return;
        if (event.kind == Down) lastWasKeyboard_ = false;
        pointerEvents_.push_back(event);
    }
}

}  // namespace zentrix
