#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "playtest/bot/terrain.h"

namespace zentrix {

// How the bot's fingers press jump.
enum class Fingers {
    nimble,   // the second jump comes at whatever moment suits the flight
    tapping,  // in short taps, as a new player does: more height is a second tap soon after the first
};

// A quick second tap, as the fingers of a new player make it: 0.25 s after the first.
constexpr int kSecondTapFrames = 15;

// What the fingers do in one frame.
struct Controls {
    int direction = 0;
    bool jump = false;
    bool crouch = false;
};

// The bot's feeling for how the hero moves, with which it tries a move out before making it.
struct Motion {
    struct Ability {
        float speed = 0;
        float riseTime = 0;
        float jumpForce = 0;
        float fallGravity = 0;
        bool lowJump = false;
        float minX = std::numeric_limits<float>::lowest();
        float maxX = std::numeric_limits<float>::max();
    };

    Vec2 soles;
    Vec2 velocity;
    const Terrain::Surface* ground = nullptr;
    bool crouching = false;
    bool jumping = false;
    bool secondJump = false;
    float riseLeft = 0;

    bool CanJumpAgain(const Ability& ability) const {
        return jumping && !secondJump && riseLeft <= 0 && !ability.lowJump;
    }
    void Step(Controls controls, const Ability& ability, const Terrain& terrain);

private:
    void Obey(Controls controls, const Ability& ability);
};

// A move: head for an x, perhaps with a jump on the way.
struct Plan {
    float targetX = 0;
    std::optional<int> jumpFrame;
    std::optional<float> secondJumpAtFall;  // the falling speed at which to jump again
    std::optional<int> secondPressFrame;    // or the frame of a second press, taken or not
    bool crouch = false;                    // with a jump, this drops through a platform

    Controls At(int frame, const Motion& motion, const Motion::Ability& ability) const;
};

// The moves toward x with a jump at that frame and a second one, as the fingers make it.
std::vector<Plan> DoubleJumps(Fingers fingers, float targetX, int jumpFrame, bool far);

}  // namespace zentrix
