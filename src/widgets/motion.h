#pragma once

#include "engine/ui/element.h"

// Decorative movement of interface objects. It runs in real time, so a pause does not freeze it, and changes only how
// they are shown, never their placement.
namespace zentrix {

// Springs up to its full size whenever it is switched on.
class PopIn : public UiElement {
public:
    explicit PopIn(float delay = 0) : delay_(delay) {}

    void Restart();
    void OnSwitchedOn() override { Restart(); }
    void Affect(UiState& state) const override;

private:
    float delay_;
    float start_ = 0;
};

struct Swing {
    float seconds = 1.2f;  // Of one full swing.
    Vec2 move;
    float grow = 0;
    float tilt = 0;  // Degrees.
    float spin = 0;  // Degrees a second, without swinging back.
    float phase = 0;
};

// Bobs, pulses, rocks or spins for ever.
class Sway : public UiElement {
public:
    explicit Sway(const Swing& swing) : swing_(swing) {}

    void Affect(UiState& state) const override;

private:
    Swing swing_;
};

}  // namespace zentrix
