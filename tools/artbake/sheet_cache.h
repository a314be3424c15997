#pragma once

#include "sheet.h"

namespace zentrix::artbake {

/// The sheet's sprites: from `cacheFile` if that was written for the same `fingerprint`, else baked and stored there.
std::vector<BakedSprite> BakeSheetCached(const std::filesystem::path& sheet, const std::filesystem::path& sharedDefs,
                                         const std::filesystem::path& cacheFile, std::size_t fingerprint);

}  // namespace zentrix::artbake
