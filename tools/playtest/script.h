#pragma once

#include <string>

#include "playtest/driver.h"

namespace zentrix {

// Runs the lines of a file, or of standard input for "-", from the start of the game. Gives the exit code.
int RunScript(DriverOptions options, const std::string& file);

}  // namespace zentrix
