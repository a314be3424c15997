#pragma once

#include <string>

#include "playtest/fight.h"
#include "playtest/level_start.h"

namespace zentrix {

struct LevelOptions {
    LevelChoice level;
    Policy policy = Policy::playToTheLast;
    std::string shotsDir;
    float secondsPerShot = 5;
};

// Plays one map with the bot and prints how it went. Gives the exit code.
int RunLevel(DriverOptions options, const LevelOptions& level);

}  // namespace zentrix
