#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace zentrix {

// One action that does nothing once its owner has ended.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(const Tracked& owner, std::function<void(Args...)> action)
        : owner_(owner.Life()), action_(std::move(action)) {}

    explicit operator bool() const { return owner_.IsAlive() && action_; }

    void operator()(Args... args) const {
        if (!*this) return;
        // A copy, since the action may well replace this callback while it runs.
        const auto action = action_;
        action(args...);
    }

private:
    LifeId owner_;
    std::function<void(Args...)> action_;
};

// Calls its handlers in the order of connection. Handlers may connect and disconnect while it is raised.
template <class... Args>
class Signal {
public:
    // The handler stays until it is disconnected or its owner ends.
    void Connect(const Tracked& owner, std::function<void(Args...)> handler) {
        if (depth_ == 0) std::erase_if(slots_, [](const auto& slot) { return !slot->owner.IsAlive(); });
        slots_.push_back(std::make_unique<Slot>(Slot{owner.Life(), std::move(handler)}));
    }

    void Disconnect(const Tracked& owner) {
        for (const auto& slot : slots_) {
            if (slot->owner == owner.Life()) slot->owner = {};
        }
    }

    bool HasHandlers() const {
        for (const auto& slot : slots_) {
            if (slot->owner.IsAlive()) return true;
        }
        return false;
    }

    // Handlers connected meanwhile are first called by the next raise.
    void Raise(Args... args) {
        const DepthScope scope(depth_);
        for (std::size_t i = 0, count = slots_.size(); i < count; ++i) {
            if (slots_[i]->owner.IsAlive()) slots_[i]->handler(args...);
        }
    }

private:
    struct Slot {
        LifeId owner;
        std::function<void(Args...)> handler;
    };

    struct DepthScope {
        explicit DepthScope(int& counter) : depth(++counter) {}
        ~DepthScope() { --depth; }
        int& depth;
    };

    std::vector<std::unique_ptr<Slot>> slots_;
    int depth_ = 0;
};

}  // namespace zentrix
