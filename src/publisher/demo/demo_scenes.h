#pragma once

namespace zentrix {

// Adds the two scenes that exercise the bridge with buttons, and loads the first.
void StartBridgeDemo();

}  // namespace zentrix
