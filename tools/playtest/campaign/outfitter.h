#pragma once

#include "playtest/driver.h"

namespace zentrix {

// Unlocks and raises the heroes as far as pieces and coins go, and chooses the one of the higher level.
void RaiseHeroes(Driver& driver);

// Crafts, wears, upgrades and evolves the best item of each kind, the gun first.
// Missing pieces of a gun are bought with gems, all but `gemsKept`.
void ImproveGear(Driver& driver, int gemsKept);

}  // namespace zentrix
