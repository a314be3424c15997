#pragma once

namespace zentrix {

// Lets templates name the enemies, their parts and their projectiles.
void RegisterEnemyComponents();

}  // namespace zentrix
