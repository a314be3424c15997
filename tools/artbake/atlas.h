#pragma once

#include "sheet.h"

namespace zentrix::artbake {

/// Packs the sprites into pages and writes those, their silhouettes and `index.json` into `folder`.
void WriteAtlas(const std::vector<BakedSprite>& sprites, const std::filesystem::path& folder);

}  // namespace zentrix::artbake
