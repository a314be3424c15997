#pragma once

#include <optional>

#include "playtest/bot/navigator.h"
#include "playtest/bot/threats.h"

namespace zentrix {

// The bot's left thumb: tries out a set of moves every few frames and makes the best, getting on and dodging alike.
class Pilot {
public:
    // Surveys the map of the running battle.
    Pilot(std::uint64_t seed, bool dodges, Fingers fingers);

    void AimFor(const std::function<float(Vec2)>& badness);
    // Once a frame.
    Controls Steer();

private:
    void CheckSurvey();
    Motion Sense();
    void Choose(const Motion& now);
    float Rate(const Plan& plan, int firstFrame, Motion motion) const;

    Terrain terrain_;
    Motion::Ability ability_;
    std::optional<Navigator> navigator_;
    Threats threats_;
    bool dodges_;
    Fingers fingers_;

    Plan plan_;
    int planFrame_ = 0;
    int framesToChoose_ = 0;
    bool secondJump_ = false;
};

}  // namespace zentrix
