#include "atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "files.h"

namespace zentrix::artbake {
namespace {

constexpr int kPageSide = 2048;
/// Texels around each sprite that repeat its edge, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;
/// Sprites are placed on a grid of this size, which keeps them apart on the half-size silhouette page too.
constexpr int kCell = 4;

int Cells(int texels) {
    return (texels + kCell - 1) / kCell;
}

/// Fills a page from the top, putting each sprite where it lies highest.
class Page {
public:
    Page(int width, int height)
        : image_(Cells(width) * kCell, Cells(height) * kCell), skyline_(static_cast<std::size_t>(Cells(width))) {}

    std::optional<TexelRect> Add(const Image& sprite) {
        const int columns = Cells(sprite.width + 2 * kPadding), rows = Cells(sprite.height + 2 * kPadding);
        int bestColumn = -1, bestRow = Cells(image_.height) - rows + 1;
        for (int column = 0; column + columns <= Cells(image_.width); ++column) {
            const int row = *std::max_element(skyline_.begin() + column, skyline_.begin() + column + columns);
            if (row >= bestRow) continue;
            bestColumn = column;
            bestRow = row;
        }
        if (bestColumn < 0) return std::nullopt;
        std::fill_n(skyline_.begin() + bestColumn, columns, bestRow + rows);
        image_.Paste(sprite.Crop({-kPadding, -kPadding, columns * kCell, rows * kCell}), bestColumn * kCell,
                     bestRow * kCell);
        usedWidth_ = std::max(usedWidth_, (bestColumn + columns) * kCell);
        return TexelRect{bestColumn * kCell + kPadding, bestRow * kCell + kPadding, sprite.width, sprite.height};
    }

    Image Trimmed() const { return image_.Crop({0, 0, usedWidth_, std::ranges::max(skyline_) * kCell}); }

private:
    Image image_;
    std::vector<int> skyline_;
    int usedWidth_ = 0;
};

std::string IndexEntry(const BakedSprite& sprite, std::size_t page, TexelRect at) {
    const auto& [id, bounds, slice, image] = sprite;
    return fmt::format(
        R"(  "{}": {{"page": {}, "texels": [{}, {}, {}, {}], "box": [{:g}, {:g}, {:g}, {:g}], "slice": [{:g}, {:g}, {:g}, {:g}]}})",
        id, page, at.x, at.y, at.width, at.height, bounds.x, bounds.y, bounds.width, bounds.height, slice[0], slice[1],
        slice[2], slice[3]);
}

}  // namespace

void WriteAtlas(std::vector<BakedSprite> sprites, const std::filesystem::path& folder) {
    std::ranges::stable_sort(sprites, std::greater{}, [](const BakedSprite& sprite) { return sprite.image.height; });
    std::vector<Page> pages;
    std::string entries;
    for (const BakedSprite& sprite : sprites) {
        for (std::size_t page = 0;; ++page) {
            if (page == pages.size()) {
                pages.emplace_back(std::max(kPageSide, sprite.image.width + 2 * kPadding),
                                   std::max(kPageSide, sprite.image.height + 2 * kPadding));
            }
            const std::optional<TexelRect> at = pages[page].Add(sprite.image);
            if (!at) continue;
            entries += (entries.empty() ? "" : ",\n") + IndexEntry(sprite, page, *at);
            break;
        }
    }

    std::string sizes;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const Image image = pages[page].Trimmed();
        WriteFile(folder / fmt::format("page{}.qoi", page), image.EncodeQoi());
        WriteFile(folder / fmt::format("silhouette{}.qoi", page), image.Silhouette().EncodeQoi());
        sizes += fmt::format("{}[{}, {}]", page == 0 ? "" : ", ", image.width, image.height);
    }
    WriteFile(folder / "index.json", fmt::format("{{\"pages\": [{}], \"sprites\": {{\n{}\n}}}}\n", sizes, entries));
}

}  // namespace zentrix::artbake
