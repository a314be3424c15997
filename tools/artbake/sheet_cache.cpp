/*
 * Keeps a sheet's baked sprites in a file, so that an unchanged fingerprint saves the baking.
 * BakeSheetCached tries Deserialize first; if the file is absent, cut short or of another
 * fingerprint, it bakes and writes the result with Serialize. The two must agree on every field
 * and its order, and the fingerprint must change whenever that layout does.
 */
#include "sheet_cache.h"

#include <fmt/core.h>

#include <fstream>

#include "files.h"

namespace zentrix::artbake {
namespace {

// The file is a line with the fingerprint and the count, then for each sprite a line of numbers, its raw texels and a
// line with its shapes of plain colour: their count, then for each its count of corners and their six numbers.

std::string Serialize(const std::vector<BakedSprite>& sprites, std::size_t fingerprint) {
    std::string bytes = fmt::format("{} {}\n", fingerprint, sprites.size());
    // The names bind to BakedSprite's fields in order: a new field stops this and Deserialize from
    // compiling until both handle it. The id is read back with >>, so it must hold no whitespace.
    for (const auto& [id, bounds, slice, image, plain] : sprites) {
        bytes += fmt::format("{} {} {} {} {} {} {} {} {} {} {}\n", id, bounds.x, bounds.y, bounds.width, bounds.height,
                             slice[0], slice[1], slice[2], slice[3], image.width, image.height);
        bytes.append(reinterpret_cast<const char*>(image.texels.data()), image.texels.size() * sizeof(Texel));
        bytes += fmt::format("{}", plain.size());
        for (const PlainShape& shape : plain) {
            bytes += fmt::format(" {}", shape.size());
            for (const auto& [x, y, rgba] : shape)
                bytes += fmt::format(" {} {} {} {} {} {}", x, y, rgba[0], rgba[1], rgba[2], rgba[3]);
        }
        // Besides parting the sprites, this newline stops the last number's read before the end of
        // the file, where good() would turn false.
        bytes += "\n";
    }
    return bytes;
}

// On false, `sprites` may be partly filled; the caller then overwrites it.
bool Deserialize(std::istream& stream, std::size_t fingerprint, std::vector<BakedSprite>& sprites) {
    std::size_t stored = 0, count = 0;
    if (!(stream >> stored >> count) || stored != fingerprint) return false;
    sprites.resize(count);
    for (auto& [id, bounds, slice, image, plain] : sprites) {
        int width = 0, height = 0;
        stream >> id >> bounds.x >> bounds.y >> bounds.width >> bounds.height;
        stream >> slice[0] >> slice[1] >> slice[2] >> slice[3] >> width >> height;
        image = Image(width, height);
        // The skipped character is the newline after the height. Formatted reads leave it in
        // place, and it would otherwise shift all the texels by one byte.
        stream.ignore().read(reinterpret_cast<char*>(image.texels.data()),
                             static_cast<std::streamsize>(image.texels.size() * sizeof(Texel)));
        std::size_t shapes = 0;
        stream >> shapes;
        plain.resize(shapes);
        for (PlainShape& shape : plain) {
            std::size_t corners = 0;
            stream >> corners;
            shape.resize(corners);
            for (auto& [x, y, rgba] : shape) stream >> x >> y >> rgba[0] >> rgba[1] >> rgba[2] >> rgba[3];
        }
    }
    return stream.good();
}

}  // namespace

std::vector<BakedSprite> BakeSheetCached(const std::filesystem::path& sheet, const std::filesystem::path& sharedDefs,
                                         const std::filesystem::path& cacheFile, std::size_t fingerprint) {
    std::vector<BakedSprite> sprites;
    // Binary mode keeps the raw texels from being translated. The stream ends with the if, so the
    // file is closed before it is written anew.
    if (std::ifstream stream(cacheFile, std::ios::binary); Deserialize(stream, fingerprint, sprites)) return sprites;
    sprites = BakeSheet(sheet, sharedDefs);
    WriteFile(cacheFile, Serialize(sprites, fingerprint));
    return sprites;
}

}  // namespace zentrix::artbake
