#pragma once

namespace zentrix {

// Makes the battle's components, layers and tags known to the templates and the physics.
void RegisterBattleComponents();

}  // namespace zentrix
