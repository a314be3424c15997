/*
 * Bakes folders of SVG sheets into atlases, or renders one sheet as a preview. Bake runs a job for
 * each folder of the art directory; BakeAtlas hashes the folder's sheets into a stamp, stops if
 * the stored one is equal, and otherwise bakes through a cache, writes the atlas and last the
 * stamp. Failures travel as exceptions to main, which exits with 1; wrong usage exits with 2.
 */
#include <fmt/core.h>

#include <set>

#include "atlas.h"
#include "files.h"
#include "parallel.h"
#include "preview.h"
#include "sheet_cache.h"

namespace zentrix::artbake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSharedDefs = "defs.svg";
constexpr const char* kUsage =
    "usage: artbake bake ART_DIR OUT_DIR               bakes what has changed into atlases\n"
    "       artbake preview SHEET.svg OUT.png [ZOOM]   shows a sheet's sprites, at 2 pixels a unit unless told\n";

// A directory is listed in no particular order; the set sorts it, so that unchanged sheets give
// the same stamp each time.
std::set<fs::path> SortedEntries(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

/// `salt` stands for all that a sheet's look depends on besides its own text.
void BakeAtlas(const fs::path& source, const fs::path& out, const std::string& salt) {
    std::vector<std::pair<fs::path, std::size_t>> sheets;
    std::string stamp;
    for (const fs::path& sheet : SortedEntries(source)) {
        if (sheet.extension() != ".svg") continue;
        sheets.emplace_back(sheet, std::hash<std::string>{}(salt + ReadFile(sheet)));
        stamp += fmt::format("{} {}\n", sheet.stem().string(), sheets.back().second);
    }
    const fs::path stampFile = out / "stamp";
    if (fs::exists(stampFile) && ReadFile(stampFile) == stamp) return;
    // The old stamp goes before any work starts, so a bake that breaks off leaves none and the
    // next run bakes again.
    fs::remove(stampFile);

    std::vector<BakedSprite> sprites;
    for (const auto& [sheet, fingerprint] : sheets) {
        const fs::path cacheFile = out / "cache" / sheet.stem();
        for (BakedSprite& sprite : BakeSheetCached(sheet, source.parent_path() / kSharedDefs, cacheFile, fingerprint)) {
            // The atlas groups sprites into sheets by the part of the id before the slash.
            sprite.id = sheet.stem().string() + "/" + sprite.id;
            sprites.push_back(std::move(sprite));
        }
    }
    WriteAtlas(sprites, out);
    WriteFile(stampFile, stamp);
}

void Bake(const fs::path& art, const fs::path& out) {
    fs::create_directories(out);
    for (const fs::path& baked : SortedEntries(out)) {
        // Clears away output whose art folder is gone. Only folders with a stamp are touched, so
        // others in the output directory stay.
        if (fs::exists(baked / "stamp") && !fs::exists(art / baked.filename())) fs::remove_all(baked);
    }
    std::vector<fs::path> atlases;
    for (const fs::path& entry : SortedEntries(art)) {
        if (fs::is_directory(entry)) atlases.push_back(entry);
    }
    // The running program is hashed too, so a rebuilt tool that differs bakes everything again, as
    // does a change to the shared definitions.
    const std::string salt =
        ReadFile(art / kSharedDefs) + std::to_string(std::hash<std::string>{}(ReadFile("/proc/self/exe")));
    ParallelFor(atlases.size(), [&](std::size_t i) { BakeAtlas(atlases[i], out / atlases[i].filename(), salt); });
}

int Run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 3 && arguments[0] == "bake") {
        Bake(arguments[1], arguments[2]);
    } else if ((arguments.size() == 3 || arguments.size() == 4) && arguments[0] == "preview") {
        // Made absolute first, so that going up twice works even for a bare file name:
        // art/ui/a.svg leads to art/defs.svg.
        const fs::path sheet = fs::absolute(arguments[1]).lexically_normal();
        const double zoom = arguments.size() == 4 ? std::stod(arguments[3]) : 2;
        WritePreview(BakeSheet(sheet, sheet.parent_path().parent_path() / kSharedDefs), zoom, arguments[2]);
    } else {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    return 0;
}

}  // namespace
}  // namespace zentrix::artbake

int main(int argc, char** argv) {
    try {
        return zentrix::artbake::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "artbake: {}\n", error.what());
        return 1;
    }
}
