#pragma once

#include <string>

#include "scenes/map_file.h"

namespace zentrix {

// Says how the map would trap the hero or the camera; empty if it is sound.
std::string BrokenRule(const MapFile& map);

}  // namespace zentrix
