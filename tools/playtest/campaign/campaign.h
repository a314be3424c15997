#pragma once

#include "playtest/driver.h"

namespace zentrix {

// Plays the normal mode from an empty store to its last boss, through the menus, with no shop and no videos.
// Unless it `improves`, it keeps the hero and the gun that it starts with. Gives the exit code.
int RunCampaign(const DriverOptions& options, bool improves);

}  // namespace zentrix
