#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zentrix {

// Names one life of one tracked object. The default names nothing.
struct LifeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const LifeId&) const = default;
};

// Base of everything that a handle can point at or that can own a subscription.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    LifeId Life() const { return life_; }

private:
    friend LifeId;
    static inline std::vector<std::uint32_t> generations_;
    static inline std::vector<std::uint32_t> freeSlots_;

    LifeId life_;
};

inline bool LifeId::IsAlive() const {
    return generation != 0 && Tracked::generations_[slot] == generation;
}

[[noreturn]] void ThrowEmptyHandle(const char* where);

// A pointer that reads as null once its target has ended. Following an empty one throws instead of crashing.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target)
        : target_(target), life_(target ? static_cast<const Tracked*>(target)->Life() : LifeId{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life_.IsAlive()) ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return *target_;
    }

private:
    T* target_ = nullptr;
    LifeId life_;
};

}  // namespace zentrix
