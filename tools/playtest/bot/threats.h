#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace zentrix {

class Collider;

// What flies at the hero, as a fair player takes it in: late, and not all of it.
class Threats {
public:
    explicit Threats(std::uint64_t seed) : random_(seed) {}

    // Once a frame.
    void Watch(Vec2 hero);
    // One bit for each noticed threat that would touch this box, so many seconds from now.
    std::uint64_t Touching(const Rect& box, float seconds) const;

private:
    struct Threat {
        Handle<Collider> collider;
        Rect bounds;
        Vec2 velocity;
        float gravity = 0;
        int framesToNotice = 0;
    };

    RandomStream random_;
    std::vector<Threat> threats_;
};

}  // namespace zentrix
