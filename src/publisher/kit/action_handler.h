#pragma once

#include "engine/core/signal.h"

namespace zentrix {

// Holds the action that completes something.
template <class... Args>
struct ActionHandler {
    Callback<Args...> Complete;

    void Invoke(bool clear, Args... args) {
        // A copy, since the action may well put the next one in its place.
        const Callback<Args...> action = Complete;
        if (clear) Clear();
        action(args...);
    }
    void Clear() { Complete = {}; }
};

}  // namespace zentrix
