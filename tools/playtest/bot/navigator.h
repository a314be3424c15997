#pragma once

#include <functional>
#include <vector>

#include "playtest/bot/motion.h"

namespace zentrix {

// Knows which surface leads to which, and from that how far each one is from a good place to be.
class Navigator {
public:
    // What a jump costs beyond its time, so that walking is preferred. In seconds, like every cost here.
    static constexpr float kJumpCost = 0.35f;

    Navigator(const Terrain& terrain, const Motion::Ability& ability, Fingers fingers);

    // `badness` rates standing at a point for good.
    void AimFor(const std::function<float(Vec2)>& badness);
    float CostFrom(const Terrain::Surface& surface) const { return costs_[Slot(surface)]; }

private:
    struct Link {
        std::size_t from;
        float cost;
    };

    std::size_t Slot(const Terrain::Surface& surface) const {
        return static_cast<std::size_t>(terrain_.IndexOf(surface));
    }
    void TryMove(const Terrain::Surface& from, const Plan& plan, const Motion::Ability& ability);

    const Terrain& terrain_;
    std::vector<std::vector<Link>> linksInto_;
    std::vector<float> costs_;
};

}  // namespace zentrix
