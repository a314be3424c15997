#pragma once

#include "svg.h"

namespace zentrix::artbake {

/// Rewrites every `class="body"` under `root` as the house shading: shadow, base colour, details, rim light and ink.
/// `scale` is the sheet's `data-scale`. The clips that this makes join `index`.
void ShadeBodies(pugi::xml_node root, double scale, ElementIndex& index);

}  // namespace zentrix::artbake
