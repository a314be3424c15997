#pragma once

#include "engine/core/component.h"

namespace zentrix {

// Marks the point at which an enemy feels for the ground.
class CheckGroundEnemy : public Component {};

}  // namespace zentrix
