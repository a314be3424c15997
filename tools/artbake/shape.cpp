#include "shape.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace zentrix::artbake {
namespace {

/// An opaque rectangle of fewer cells, or narrower than this, is drawn blended with the ink around it.
constexpr int kLeastOpaqueCells = 8;
constexpr int kNarrowestOpaque = 2;

/// What a part costs a software rasteriser, in texels: each rectangle costs as much as this many of them to set up,
/// and it shades whole blocks of kBlock a side, so that its sides cost about half a block each on average.
constexpr int kPartCost = 128;
constexpr int kBlock = 4;

int Cost(int width, int height) {
    return kPartCost + (width + kBlock) * (height + kBlock);
}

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

/// Columns [from, to) of a row of cells.
struct Run {
    int from = 0;
    int to = 0;
    bool operator==(const Run&) const = default;
};

/// The runs of one row of cells that have ink and no part yet.
std::vector<Run> RowRuns(const std::vector<bool>& left) {
    std::vector<Run> runs;
    const int columns = static_cast<int>(left.size());
    for (int column = 0; column < columns;) {
        int end = column + 1;
        while (end < columns && left[static_cast<std::size_t>(end)] == left[static_cast<std::size_t>(column)]) ++end;
        if (left[static_cast<std::size_t>(column)]) runs.push_back({column, end});
        column = end;
    }
    return runs;
}

/// A part in cells.
struct CellPart {
    int column = 0, row = 0, columns = 0, rows = 0;
    Ink ink = Ink::none;
};

/// The page in cells: what ink each has, and which part draws it.
class Cells {
public:
    Cells(int columns, int rows)
        : columns_(columns), ink_(static_cast<std::size_t>(columns) * rows), owner_(ink_.size(), kNone) {}

    Ink& InkAt(int column, int row) { return ink_[Index(column, row)]; }
    // Which cells of the row have ink and no part yet.
    std::vector<bool> Left(int row) const {
        std::vector<bool> left(static_cast<std::size_t>(columns_));
        for (int column = 0; column < columns_; ++column) {
            const std::size_t index = Index(column, row);
            left[static_cast<std::size_t>(column)] = ink_[index] != Ink::none && owner_[index] == kNone;
        }
        return left;
    }
    // The largest rectangle of opaque cells that have no part yet.
    CellPart LargestOpaque() const {
        const int rows = static_cast<int>(ink_.size()) / columns_;
        CellPart best{.ink = Ink::opaque};
        std::vector<int> heights(static_cast<std::size_t>(columns_) + 1);
        std::vector<int> rising;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns_; ++column) {
                const std::size_t index = Index(column, row);
                int& height = heights[static_cast<std::size_t>(column)];
                height = ink_[index] == Ink::opaque && owner_[index] == kNone ? height + 1 : 0;
            }
            // The largest rectangle under the histogram of heights, each bar taken as the lowest of its span.
            rising.clear();
            for (int column = 0; column <= columns_; ++column) {
                const int height = heights[static_cast<std::size_t>(column)];
                while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= height) {
                    const int tall = heights[static_cast<std::size_t>(rising.back())];
                    rising.pop_back();
                    const int from = rising.empty() ? 0 : rising.back() + 1;
                    if (tall * (column - from) > best.columns * best.rows && tall >= kNarrowestOpaque &&
                        column - from >= kNarrowestOpaque)
                        best = {from, row - tall + 1, column - from, tall, Ink::opaque};
                }
                rising.push_back(column);
            }
        }
        return best;
    }
    // Whether the columns [from, to) of the rows [top, bottom) are all free of ink and of parts.
    bool Empty(int from, int to, int top, int bottom) const {
        for (int row = top; row < bottom; ++row) {
            for (int column = from; column < to; ++column) {
                const std::size_t index = Index(column, row);
                if (ink_[index] != Ink::none || owner_[index] != kNone) return false;
            }
        }
        return true;
    }
    void Own(int from, int to, int top, int bottom, std::size_t part) {
        for (int row = top; row < bottom; ++row) {
            for (int column = from; column < to; ++column) {
                std::size_t& owner = owner_[Index(column, row)];
                if (owner != kNone) throw std::logic_error("two parts of a shape overlap");
                owner = part;
            }
        }
    }
    // Throws unless every cell with ink has a part, and every opaque part has only opaque cells.
    void Check(const std::vector<CellPart>& parts) const {
        for (std::size_t i = 0; i < ink_.size(); ++i) {
            if (ink_[i] != Ink::none && owner_[i] == kNone) throw std::logic_error("a shape leaves out ink");
            if (owner_[i] != kNone && parts[owner_[i]].ink == Ink::opaque && ink_[i] != Ink::opaque)
                throw std::logic_error("an opaque part of a shape has texels that are not");
        }
    }

private:
    static constexpr std::size_t kNone = SIZE_MAX;
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    int columns_;
    std::vector<Ink> ink_;
    std::vector<std::size_t> owner_;
};

int PartCost(int columns, int rows) {
    return Cost(columns * kShapeCell, rows * kShapeCell);
}

}  // namespace

std::vector<ShapePart> FindShape(const Image& page, const Image* half) {
    const int columns = (page.width + kShapeCell - 1) / kShapeCell, rows = (page.height + kShapeCell - 1) / kShapeCell;
    Cells cells(columns, rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int x = column * kShapeCell, y = row * kShapeCell;
            const TexelRect cell{x, y, std::min(kShapeCell, page.width - x), std::min(kShapeCell, page.height - y)};
            const Ink ink = InkRead(page, 1, cell), halfInk = half ? InkRead(*half, 2, cell) : ink;
            cells.InkAt(column, row) = ink == Ink::opaque && halfInk == Ink::opaque ? Ink::opaque
                                       : ink == Ink::none && halfInk == Ink::none   ? Ink::none
                                                                                    : Ink::some;
        }
    }

    std::vector<CellPart> parts;
    // The opaque middles first, largest first, then the rest of the ink in blended rectangles.
    for (CellPart opaque = cells.LargestOpaque(); opaque.columns * opaque.rows >= kLeastOpaqueCells;
         opaque = cells.LargestOpaque()) {
        cells.Own(opaque.column, opaque.column + opaque.columns, opaque.row, opaque.row + opaque.rows, parts.size());
        parts.push_back(opaque);
    }
    // The parts that reach the row above, by their columns.
    std::vector<std::pair<Run, std::size_t>> above;
    for (int row = 0; row < rows; ++row) {
        std::vector<std::pair<Run, std::size_t>> here;
        const auto grow = [&](std::size_t index, Run columnsNow) {
            CellPart& part = parts[index];
            cells.Own(columnsNow.from, part.column, part.row, row, index);
            cells.Own(part.column + part.columns, columnsNow.to, part.row, row, index);
            cells.Own(columnsNow.from, columnsNow.to, row, row + 1, index);
            part.column = columnsNow.from;
            part.columns = columnsNow.to - columnsNow.from;
            ++part.rows;
            here.emplace_back(columnsNow, index);
        };
        for (const Run& run : RowRuns(cells.Left(row))) {
            if (const auto same = std::ranges::find(above, run, &std::pair<Run, std::size_t>::first);
                same != above.end()) {
                grow(same->second, run);
                continue;
            }
            // A blended run may join a blended part above it that it overlaps, drawn as one rectangle with the
            // empty cells between them, where that costs less than the two.
            std::optional<std::pair<std::size_t, Run>> best;
            int bestSaving = 0;
            for (const auto& [upper, index] : above) {
                if (upper.to <= run.from || run.to <= upper.from) continue;
                if (std::ranges::any_of(here, [&](const auto& taken) { return taken.second == index; })) continue;
                const CellPart& part = parts[index];
                const Run joined{std::min(upper.from, run.from), std::max(upper.to, run.to)};
                if (!cells.Empty(joined.from, upper.from, part.row, row) ||
                    !cells.Empty(upper.to, joined.to, part.row, row) ||
                    !cells.Empty(joined.from, run.from, row, row + 1) || !cells.Empty(run.to, joined.to, row, row + 1))
                    continue;
                const int saving = PartCost(part.columns, part.rows) + PartCost(run.to - run.from, 1) -
                                   PartCost(joined.to - joined.from, part.rows + 1);
                if (saving > bestSaving) {
                    bestSaving = saving;
                    best.emplace(index, joined);
                }
            }
            if (best) {
                grow(best->first, best->second);
                continue;
            }
            parts.push_back({.column = run.from, .row = row, .ink = Ink::some});
            grow(parts.size() - 1, run);
        }
        above = std::move(here);
    }
    cells.Check(parts);

    std::vector<ShapePart> shape;
    shape.reserve(parts.size());
    for (const CellPart& part : parts) {
        const int x = part.column * kShapeCell, y = part.row * kShapeCell;
        const int right = std::min((part.column + part.columns) * kShapeCell, page.width);
        const int bottom = std::min((part.row + part.rows) * kShapeCell, page.height);
        shape.push_back({{x, y, right - x, bottom - y}, part.ink});
    }
    return shape;
}

}  // namespace zentrix::artbake
