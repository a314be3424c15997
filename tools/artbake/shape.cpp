#include "shape.h"

#include <algorithm>

namespace zentrix::artbake {
namespace {

/// Shorter opaque runs are drawn blended with their neighbours: each change of blending is a draw call.
constexpr int kShortestOpaqueRun = 4;

/// What filtering may read of `image` for a point in `cell`, given in the texels of a copy `scale` times larger.
Ink InkRead(const Image& image, int scale, TexelRect cell) {
    // Bilinear filtering reaches up to a texel past the point on each side.
    const int left = std::max(cell.x / scale - 1, 0), top = std::max(cell.y / scale - 1, 0);
    const int right = std::min((cell.x + cell.width + scale - 1) / scale + 1, image.width);
    const int bottom = std::min((cell.y + cell.height + scale - 1) / scale + 1, image.height);
    bool any = false, all = true;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::uint8_t alpha = image.At(x, y).a;
            any = any || alpha > 0;
            all = all && alpha == 255;
        }
    }
    return !any ? Ink::none : all ? Ink::opaque : Ink::some;
}

struct Run {
    int from = 0;
    int to = 0;
    Ink ink = Ink::none;
    bool operator==(const Run&) const = default;
};

/// The runs of one row of cells that have ink, an opaque one only where it is long enough.
std::vector<Run> RowRuns(const std::vector<Ink>& cells) {
    std::vector<Run> runs;
    const int columns = static_cast<int>(cells.size());
    for (int column = 0; column < columns;) {
        const Ink ink = cells[static_cast<std::size_t>(column)];
        int end = column + 1;
        while (end < columns && cells[static_cast<std::size_t>(end)] == ink) ++end;
        const Ink kept = ink == Ink::opaque && end - column < kShortestOpaqueRun ? Ink::some : ink;
        if (kept != Ink::none && !runs.empty() && runs.back().to == column && runs.back().ink == kept) {
            runs.back().to = end;
        } else if (kept != Ink::none) {
            runs.push_back({column, end, kept});
        }
        column = end;
    }
    return runs;
}

}  // namespace

std::vector<ShapePart> FindShape(const Image& page, const Image* half) {
    const int columns = (page.width + kShapeCell - 1) / kShapeCell, rows = (page.height + kShapeCell - 1) / kShapeCell;
    const auto bottomOf = [&](int row) { return std::min((row + 1) * kShapeCell, page.height); };
    std::vector<ShapePart> parts;
    // The runs of the row above, with the part that each of them ends.
    std::vector<std::pair<Run, std::size_t>> above;
    std::vector<Ink> cells(static_cast<std::size_t>(columns));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int x = column * kShapeCell, y = row * kShapeCell;
            const TexelRect cell{x, y, std::min(kShapeCell, page.width - x), bottomOf(row) - y};
            const Ink ink = InkRead(page, 1, cell), halfInk = half ? InkRead(*half, 2, cell) : ink;
            cells[static_cast<std::size_t>(column)] = ink == Ink::opaque && halfInk == Ink::opaque ? Ink::opaque
                                                      : ink == Ink::none && halfInk == Ink::none   ? Ink::none
                                                                                                   : Ink::some;
        }
        std::vector<std::pair<Run, std::size_t>> here;
        for (const Run& run : RowRuns(cells)) {
            const auto same = std::ranges::find(above, run, &std::pair<Run, std::size_t>::first);
            if (same != above.end()) {
                TexelRect& area = parts[same->second].area;
                area.height = bottomOf(row) - area.y;
                here.push_back(*same);
                continue;
            }
            here.emplace_back(run, parts.size());
            const int x = run.from * kShapeCell, y = row * kShapeCell;
            parts.push_back({{x, y, std::min(run.to * kShapeCell, page.width) - x, bottomOf(row) - y}, run.ink});
        }
        above = std::move(here);
    }
    return parts;
}

}  // namespace zentrix::artbake
