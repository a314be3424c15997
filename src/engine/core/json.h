#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zentrix {

// Members keep their order, since stored text depends on it. Include <nlohmann/json.hpp> in source files only.
using Json = nlohmann::ordered_json;

}  // namespace zentrix
