#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace zentrix {

// Missing or malformed content. Its text is one line that names the file and the entry.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Content by its path below assets/, such as "maps/chapter0_map0.json".
class Assets {
public:
    // The folder of the running program, which holds assets/, baked/ and fonts/.
    static const std::string& ProgramDir();
    // Makes the files below `dir` come before the game's own; empty for none. Tests bring their content this way.
    static void SetOverlay(std::string dir);

    static std::string PathOf(std::string_view name);
    static bool Exists(std::string_view name);
    // Every file below a folder that has this extension, sorted, without the folder and the extension.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    // Both throw ContentError.
    static std::string ReadText(std::string_view name);
    static std::shared_ptr<Json> ReadJson(std::string_view name);
};

}  // namespace zentrix
