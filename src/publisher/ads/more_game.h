#pragma once

#include "engine/core/component.h"

namespace zentrix {

// For a button that opens the store's other games. It hides itself where the store has no such page.
class MoreGame : public Component {
public:
    void OnCreate() override;
    void OnFirstActivation() override;
};

}  // namespace zentrix
