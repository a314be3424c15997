#pragma once

#include "playtest/driver.h"

namespace zentrix {

struct LevelChoice {
    int chapter = 0;
    int map = 0;
    int mode = 0;
    int hero = 0;
    int gun = 0;      // 0 to 6
    int outfit = -1;  // the gear owned after so many wins; -1 for what a player would own by then
};

// Makes the save of a player who has come this far: the earlier maps won, and the gear and hero level earned on them.
void PrepareSave(Driver& driver, const LevelChoice& level);

// Leaves the menu for the battle as the stage map does, and waits for the battle scene.
void EnterLevel(Driver& driver, const LevelChoice& level);

}  // namespace zentrix
