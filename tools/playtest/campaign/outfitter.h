#pragma once

#include "playtest/driver.h"

namespace zentrix {

// Unlocks and raises the heroes as far as pieces and coins go, and chooses the one of the higher level.
void RaiseHeroes(Driver& driver);

// Both craft, wear, upgrade and evolve the best that is within reach.
// Missing pieces of a gun are bought with gems, all but `gemsKept`.
void ImproveGun(Driver& driver, int gemsKept);
void ImproveGear(Driver& driver);

}  // namespace zentrix
