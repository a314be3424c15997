#pragma once

#include "engine/core/component.h"

namespace zentrix {

// Lets the arrow keys push the move stick and Escape pause and resume, and shows each control's key to a player who
// uses keys.
class KeyboardControls : public Component {
public:
    explicit KeyboardControls(SceneObject& hints) : hints_(hints) {}

    // The fixed step comes before the battle's frame, so the hero answers in the frame of the press.
    void OnFixedStep(float deltaTime) override;
    void OnFrame(float deltaTime) override;

private:
    Vec2 ArrowAxes();

    SceneObject& hints_;
    float lastSide_ = 1;
};

}  // namespace zentrix
