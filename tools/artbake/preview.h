#pragma once

#include "sheet.h"

namespace zentrix::artbake {

/// Writes a PNG of the sprites with their names, sizes and pivots, at `zoom` pixels an interface unit.
void WritePreview(const std::vector<BakedSprite>& sprites, double zoom, const std::filesystem::path& file);

}  // namespace zentrix::artbake
