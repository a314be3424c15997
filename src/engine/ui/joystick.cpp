/*
 * Clears finger and push on switching off, and places the knob by the deflection.
 */
#include "engine/ui/joystick.h"

#include "engine/core/scene_object.h"

namespace zentrix {

void Joystick::OnSwitchedOff() {
    finger_.reset();
    pushed_ = {};
}

void Joystick::Arrange() {
    if (knob) knob->localPosition = Axes() * radius;
}

}  // namespace zentrix
