#pragma once

#include "engine/core/component.h"

namespace zentrix {

// The comic label of a critical hit, a grenade kill or a melee kill.
class CritWhamBang : public Component {
public:
    void DisplayMe(Vec2 position) {
        SetPosition(position + Vec2{-0.5f, 0.5f});
        timeDisplay_ = kShownFor;
        SetActive(true);
    }

    void DisableMe(float deltaTime) {
        if (!IsActiveSelf()) return;
        timeDisplay_ -= deltaTime;
        if (timeDisplay_ <= 0) SetActive(false);
    }

private:
    static constexpr float kShownFor = 1.5f;
    float timeDisplay_ = kShownFor;
};

}  // namespace zentrix
