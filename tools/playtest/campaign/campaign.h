#pragma once

#include "playtest/driver.h"

namespace zentrix {

// What the player spends coins and pieces on.
enum class Spending { everything, allButTheGun, nothing };

// Plays the normal mode from an empty store to its last boss, through the menus, with no shop and no videos.
// Gives the exit code.
int RunCampaign(const DriverOptions& options, Spending spending);

}  // namespace zentrix
