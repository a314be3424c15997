#pragma once

#include <deque>
#include <optional>

#include "playtest/driver.h"

namespace zentrix {

// Plays as someone new to the game does: holds run to the right and shoot without let-up, and taps the jump button
// only where a step, a pit or a barrier lies ahead. An arrow that points back to an enemy left behind turns him back
// until it goes. It does what it decided a quarter of a second before, on what it
// saw then. It reads what a player can see and changes nothing itself.
class Newcomer {
public:
    explicit Newcomer(Driver& driver) : driver_(driver) {}

    // Sets the keys and the finger for the next frame.
    void Act();
    void ReleaseKeys();

private:
    // What one look at the screen makes the newcomer do.
    struct Choice {
        int taps = 0;    // on the jump button: one, or a second soon after for more height
        float side = 1;  // where to run: 1 right, -1 left
    };

    Choice Look();
    void Do(const Choice& choice);
    void MoveFingers();
    void Hold(Key key, bool down);

    Driver& driver_;
    // Choices made and not yet acted on, the oldest first.
    std::deque<Choice> pending_;
    int frame_ = 0;
    float lastX_ = 0;
    int framesStill_ = 0;
    int lastTapFrame_ = -1000;

    // The fingers.
    bool rightHeld_ = false, leftHeld_ = false, shootHeld_ = false;
    float side_ = 1;
    std::deque<int> tapsAt_;
    int tapFramesLeft_ = 0;
    Vec2 tapPoint_;
};

}  // namespace zentrix
