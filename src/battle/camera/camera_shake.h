#pragma once

#include "engine/animation/animator.h"
#include "engine/core/fields.h"

namespace zentrix {

// A hand-animated shake, for a scene that wants one beside the rig's presets.
class CameraShake : public Component {
public:
    Animator* CamerShakeAnimator = nullptr;

    void ReadFields(Fields& fields) override { fields.Require("CamerShakeAnimator", CamerShakeAnimator); }

    void ShakeCamera() const { CamerShakeAnimator->Play("CameraShakeTrigger"); }
};

}  // namespace zentrix
