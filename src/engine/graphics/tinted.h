#pragma once

#include "engine/core/color.h"

namespace zentrix {

// Second base of a component that draws in one colour, by which an Animator fades and tints it.
struct Tinted {
    Color color;
};

}  // namespace zentrix
