#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "plain.h"
#include "svg.h"

namespace zentrix::artbake {

struct BakedSprite {
    std::string id;
    Box bounds;                     ///< Around the pivot, in interface units.
    std::array<double, 4> slice{};  ///< Left, top, right and bottom, in interface units.
    Image image;
    std::vector<PlainShape> plain;  ///< Around the pivot, in interface units: its picture in plain colour, if any.
};

/// Renders every sprite of a sheet; `sharedDefs` holds what all sheets may refer to. Throws one line naming the fault.
std::vector<BakedSprite> BakeSheet(const std::filesystem::path& sheet, const std::filesystem::path& sharedDefs);

}  // namespace zentrix::artbake
