#pragma once

#include <cstdint>

#include "playtest/driver.h"

namespace zentrix {

// Plays at random through every scene, checking what must always hold. Gives the exit code.
int RunMonkey(const DriverOptions& options, std::int64_t frames);

}  // namespace zentrix
