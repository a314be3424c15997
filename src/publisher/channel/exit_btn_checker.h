#pragma once

#include "engine/core/component.h"
#include "engine/platform/input.h"
#include "publisher/kit/zelbo_sdk.h"

namespace zentrix {

// Opens the native side's own exit dialog on the back key, where it has one.
class ExitBtnChecker : public Component {
    void OnFrame(float /*deltaTime*/) override {
        if (Input::Pressed(Key::Escape) && ZelboSdk::Instance().HasExit()) ZelboSdk::Instance().Exit();
    }
};

}  // namespace zentrix
