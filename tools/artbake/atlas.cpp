#include "atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>

#include "files.h"
#include "shape.h"

namespace zentrix::artbake {
namespace {

constexpr int kPageSide = 2048;
/// Texels around each sprite that repeat its edge, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;
/// Sprites are placed on a grid of this size, which keeps them apart on the half-size silhouette page too.
constexpr int kCell = 4;
/// Sprites with this many texels to an interface unit look jagged at their own size, so they get pages to
/// themselves, which also come at half the resolution.
constexpr double kFineDensity = 2.75;

int Cells(int texels) {
    return (texels + kCell - 1) / kCell;
}

using Sprites = std::vector<const BakedSprite*>;

bool IsFine(const BakedSprite& sprite) {
    return sprite.image.width >= kFineDensity * sprite.bounds.width;
}

/// The sprite with its padding, rounded up to whole cells.
TexelRect Padded(const Image& image) {
    return {-kPadding, -kPadding, Cells(image.width + 2 * kPadding) * kCell,
            Cells(image.height + 2 * kPadding) * kCell};
}

struct Page {
    Sprites sprites;
    std::vector<TexelRect> places;  ///< Of each sprite, without its padding.
    int width = 0;
    int height = 0;
};

/// Fills a page from the top, the tallest sprite first and each where it lies highest. Nothing if they do not fit; a
/// lone sprite always does.
std::optional<Page> Pack(Sprites sprites) {
    std::ranges::stable_sort(sprites, std::greater{}, [](const BakedSprite* sprite) { return sprite->image.height; });
    const int side = Cells(sprites.size() == 1 ? 2 * kPageSide : kPageSide);
    std::vector<int> skyline(static_cast<std::size_t>(side));
    Page page;
    for (const BakedSprite* sprite : sprites) {
        const int columns = Padded(sprite->image).width / kCell, rows = Padded(sprite->image).height / kCell;
        int bestColumn = -1, bestRow = side - rows + 1;
        for (int column = 0; column + columns <= side; ++column) {
            const int row = *std::max_element(skyline.begin() + column, skyline.begin() + column + columns);
            if (row >= bestRow) continue;
            bestColumn = column;
            bestRow = row;
        }
        if (bestColumn < 0) return std::nullopt;
        std::fill_n(skyline.begin() + bestColumn, columns, bestRow + rows);
        page.places.push_back(
            {bestColumn * kCell + kPadding, bestRow * kCell + kPadding, sprite->image.width, sprite->image.height});
        page.width = std::max(page.width, (bestColumn + columns) * kCell);
        page.height = std::max(page.height, (bestRow + rows) * kCell);
    }
    page.sprites = std::move(sprites);
    return page;
}

/// Puts the sprites together on the first page that has room for all of them, or on a new one.
bool AddTogether(const Sprites& sprites, std::vector<Page>& pages) {
    for (Page& page : pages) {
        if (IsFine(*page.sprites.front()) != IsFine(*sprites.front())) continue;
        Sprites joined = page.sprites;
        joined.insert(joined.end(), sprites.begin(), sprites.end());
        if (std::optional<Page> packed = Pack(std::move(joined))) {
            page = std::move(*packed);
            return true;
        }
    }
    std::optional<Page> fresh = Pack(sprites);
    if (fresh) pages.push_back(std::move(*fresh));
    return fresh.has_value();
}

/// A sheet stays on one page if it can: its sprites are drawn together, and each change of page is a draw call.
std::vector<Page> Paginate(const std::vector<BakedSprite>& sprites) {
    std::map<std::string, Sprites> sheets;
    for (const BakedSprite& sprite : sprites) sheets[sprite.id.substr(0, sprite.id.find('/'))].push_back(&sprite);
    std::vector<Page> pages;
    for (const auto& [name, sheet] : sheets) {
        if (AddTogether(sheet, pages)) continue;
        for (const BakedSprite* sprite : sheet) AddTogether({sprite}, pages);
    }
    return pages;
}

// Each shape as a list of six numbers a corner: x, y, and red, green, blue and alpha from 0 to 1.
std::string PlainList(const std::vector<PlainShape>& shapes) {
    std::string list;
    for (const PlainShape& shape : shapes) {
        std::string numbers;
        for (const auto& [x, y, rgba] : shape) {
            numbers += fmt::format("{}{:.5g}, {:.5g}, {:.4g}, {:.4g}, {:.4g}, {:.4g}", numbers.empty() ? "" : ", ", x,
                                   y, rgba[0], rgba[1], rgba[2], rgba[3]);
        }
        list += fmt::format("{}[{}]", list.empty() ? "" : ", ", numbers);
    }
    return list;
}

std::string IndexEntry(const BakedSprite& sprite, std::size_t page, TexelRect at) {
    const auto& [id, bounds, slice, image, plain] = sprite;
    // Opaque white all over, it looks the same drawn in its tint alone, which costs less.
    const bool white = std::ranges::all_of(image.texels, [](const Texel& texel) {
        return texel == Texel{255, 255, 255, 255};
    });
    return fmt::format(
        R"(  "{}": {{"page": {}, "texels": [{}, {}, {}, {}], "box": [{:g}, {:g}, {:g}, {:g}], "slice": [{:g}, {:g}, {:g}, {:g}], "white": {}{}}})",
        id, page, at.x, at.y, at.width, at.height, bounds.x, bounds.y, bounds.width, bounds.height, slice[0], slice[1],
        slice[2], slice[3], white, plain.empty() ? "" : fmt::format(R"(, "plain": [{}])", PlainList(plain)));
}

/// The parts as one list of numbers: x, y, width, height and 1, or 2 where it is opaque, for each.
std::string ShapeList(const std::vector<ShapePart>& parts) {
    std::string list;
    for (const auto& [area, ink] : parts) {
        list += fmt::format("{}{}, {}, {}, {}, {}", list.empty() ? "" : ", ", area.x, area.y, area.width, area.height,
                            ink == Ink::opaque ? 2 : 1);
    }
    return list;
}

}  // namespace

void WriteAtlas(const std::vector<BakedSprite>& sprites, const std::filesystem::path& folder) {
    std::string sizes, entries;
    std::size_t number = 0;
    for (const Page& page : Paginate(sprites)) {
        Image image(page.width, page.height);
        for (std::size_t i = 0; i < page.sprites.size(); ++i) {
            const BakedSprite& sprite = *page.sprites[i];
            image.Paste(sprite.image.Crop(Padded(sprite.image)), page.places[i].x - kPadding,
                        page.places[i].y - kPadding);
            entries += (entries.empty() ? "" : ",\n") + IndexEntry(sprite, number, page.places[i]);
        }
        WriteFile(folder / fmt::format("page{}.qoi", number), image.EncodeQoi());
        WriteFile(folder / fmt::format("silhouette{}.qoi", number), image.Silhouette().EncodeQoi());
        const bool halved = IsFine(*page.sprites.front());
        const Image half = halved ? image.Halved() : Image();
        if (halved) WriteFile(folder / fmt::format("half{}.qoi", number), half.EncodeQoi());
        sizes += fmt::format(R"({}{{"size": [{}, {}], "halved": {}, "cell": {}, "shape": [{}]}})",
                             number++ == 0 ? "" : ",\n", image.width, image.height, halved, kShapeCell,
                             ShapeList(FindShape(image, halved ? &half : nullptr)));
    }
    WriteFile(folder / "index.json", fmt::format("{{\"pages\": [{}], \"sprites\": {{\n{}\n}}}}\n", sizes, entries));
}

}  // namespace zentrix::artbake
