#pragma once

#include "engine/core/handle.h"

namespace zentrix {

// Base of a system of which one exists at a time, owned by the application (or by a test) and reached from anywhere.
template <class T>
class Service {
public:
    static T& Get() {
        if (!current_) ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return *static_cast<T*>(current_);
    }
    static T* Find() { return static_cast<T*>(current_); }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() : previous_(current_) { current_ = this; }
    ~Service() { current_ = previous_; }

private:
    static inline Service* current_ = nullptr;
    Service* previous_;
};

}  // namespace zentrix
