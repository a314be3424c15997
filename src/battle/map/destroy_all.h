#pragma once

#include "engine/core/component.h"

namespace zentrix {

// A pit or deep water: sweeps enemies away and costs the hero a life.
class DestroyAll : public Component {
public:
    void OnContact(Collider& other) override;
};

}  // namespace zentrix
