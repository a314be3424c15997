/*
 * Finds content files, lists them and reads them as text or JSON. Names are resolved by PathOf,
 * where a file in the overlay wins over the game's own of the same name. Failed reads come out as
 * ContentError with the asset's name.
 */
#include "engine/core/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zentrix {
namespace {

namespace fs = std::filesystem;

std::string overlay;

}  // namespace

const std::string& Assets::ProgramDir() {
    // The link names the running program itself, so the working directory does not matter.
    static const std::string dir = fs::read_symlink("/proc/self/exe").parent_path();
    return dir;
}

void Assets::SetOverlay(std::string dir) {
    overlay = std::move(dir);
}

std::string Assets::PathOf(std::string_view name) {
    if (!overlay.empty() && fs::is_regular_file(fs::path(overlay) / name)) return fs::path(overlay) / name;
    return fs::path(ProgramDir()) / "assets" / name;
}

bool Assets::Exists(std::string_view name) {
    return fs::is_regular_file(PathOf(name));
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    // PathOf takes only regular files from the overlay, so a folder is the game's own.
    const fs::path root = PathOf(folder);
    std::vector<std::string> names;
    std::error_code missingFolder;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(root, missingFolder)) {
        if (entry.path().extension() != extension) continue;
        // Below "audio", the file audio/sea/wave.ogg becomes "sea/wave".
        names.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    std::ranges::sort(names);
    return names;
}

std::string Assets::ReadText(std::string_view name) {
    const std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) throw ContentError(fmt::format("assets/{}: cannot be read", name));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::shared_ptr<Json> Assets::ReadJson(std::string_view name) {
    try {
        return std::make_shared<Json>(Json::parse(ReadText(name)));
    } catch (const Json::exception& error) {
        // Only JSON errors are caught here, as the ContentError from ReadText already names the
        // file.
        throw ContentError(fmt::format("assets/{}: {}", name, error.what()));
    }
}

}  // namespace zentrix
