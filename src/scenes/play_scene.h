#pragma once

namespace zentrix {

// The pools and the mission holder. The first menu makes them, and they last until the game quits.
void BuildBattleSupplies();

// The battle on the chapter and map that DataParam names.
void BuildPlayScene();

}  // namespace zentrix
