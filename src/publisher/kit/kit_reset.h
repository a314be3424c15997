#pragma once

namespace zentrix {

// Puts every static of the kit back to its start value. Call it once the scene objects have ended.
void ResetPublisherKit();

}  // namespace zentrix
