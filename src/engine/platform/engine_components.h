#pragma once

namespace zentrix {

// Makes the engine's components known to templates.
void RegisterEngineComponents();

}  // namespace zentrix
