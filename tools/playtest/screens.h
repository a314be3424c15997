#pragma once

#include <string>

#include "playtest/driver.h"

namespace zentrix {

// Writes a PNG of every screen, tab and pop-up into `dir`, for a new profile and for a well-played one. A text that
// does not fit its place is a fault. Gives the exit code.
int RunScreens(DriverOptions options, const std::string& dir);

}  // namespace zentrix
