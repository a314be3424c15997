#pragma once

#include <string_view>

namespace zentrix {

class MapController;

// Builds assets/maps/<name>.json at the origin, with its scenery, enemies and barriers. Throws ContentError.
MapController& LoadMap(std::string_view name);
MapController& LoadMap(int chapter, int map);

}  // namespace zentrix
