/*
 * Tracks covered pixels as one 16-bit mask for each block, with tiles of 16 x 16 blocks that tell
 * early whether nothing or everything in them is covered. Reset sizes the arrays that Cover fills
 * and that Hides and Uncovered read. Cover shrinks its box and the queries grow their area, so a
 * doubtful pixel counts as showing. Uncovered marks the showing blocks in a byte grid and merges
 * them into boxes, with coarser cells if there are too many. That grid is scratch space shared by
 * const calls, so they must not overlap on one object.
 */
#include "engine/graphics/cover_grid.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace zentrix {
namespace {

// The pixels whose centres lie from `from` to `to`, as a half-open range within the first `pixels`.
std::array<int, 2> Centres(float from, float to, int pixels) {
    // Pixel i has its centre at i + 0.5, so 1.2 to 3.6 gives pixels 1 up to but not including 4. A
    // centre exactly on the far end is left out. Clamping comes before the cast, so a huge
    // coordinate can't overflow the int.
    const auto first = [pixels](float at) {
        return static_cast<int>(std::clamp(std::ceil(at - 0.5f), 0.0f, static_cast<float>(pixels)));
    };
    return {first(from), first(to)};
}

}  // namespace

void CoverGrid::Reset(Vec2 size) {
    width_ = static_cast<int>(size.x);
    height_ = static_cast<int>(size.y);
    // Rounded up: a view 10 pixels wide takes 3 blocks, the last with only 2 columns in view.
    columns_ = (width_ + kBlock - 1) / kBlock;
    rows_ = (height_ + kBlock - 1) / kBlock;
    covered_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    uncovered_ = columns_ * rows_;
    // Pixels past the view's sides count as covered.
    const std::array view{0, width_}, viewDown{0, height_};
    const auto edge = [&](int column, int row) {
        // Without these bits a block cut by the view's side could never become full. In a view 10
        // wide, a block of the last column with all its rows in view starts as 0xcccc, its two
        // right columns set.
        covered_[static_cast<std::size_t>(row * columns_ + column)] =
            static_cast<Mask>(~BlockMask(column, row, view, viewDown));
    };
    for (int row = 0; row < rows_; ++row) edge(columns_ - 1, row);
    for (int column = 0; column < columns_; ++column) edge(column, rows_ - 1);
    tileColumns_ = (columns_ + kTile - 1) / kTile;
    const int tileRows = (rows_ + kTile - 1) / kTile;
    tiles_.assign(static_cast<std::size_t>(tileColumns_ * tileRows), {});
    for (int row = 0; row < tileRows; ++row) {
        for (int column = 0; column < tileColumns_; ++column) {
            // Tiles at the right and bottom may hold fewer blocks: with 20 columns the second tile
            // is 4 wide. The bits set for pixels past the view don't make a tile touched.
            tiles_[static_cast<std::size_t>(row * tileColumns_ + column)].uncovered =
                (std::min((column + 1) * kTile, columns_) - column * kTile) *
                (std::min((row + 1) * kTile, rows_) - row * kTile);
        }
    }
}

// A negative `grown` shrinks the area; what is too thin to hold a centre comes out as a range
// whose start is not below its end, which callers test for.
std::pair<std::array<int, 2>, std::array<int, 2>> CoverGrid::Pixels(const Rect& area, float grown) const {
    return {Centres(area.min.x - grown, area.max.x + grown, width_),
            Centres(area.min.y - grown, area.max.y + grown, height_)};
}

CoverGrid::Mask CoverGrid::BlockMask(int column, int row, const std::array<int, 2>& across,
                                     const std::array<int, 2>& down) {
    const auto span = [](int block, const std::array<int, 2>& range) {
        return std::pair{std::max(range[0] - block * kBlock, 0), std::min(range[1] - block * kBlock, kBlock)};
    };
    const auto [left, right] = span(column, across);
    const auto [top, bottom] = span(row, down);
    // Must come before the shifts, since a range that ends before this block gives a negative
    // count.
    if (left >= right || top >= bottom) return 0;
    // Pixel (c, r) of a block is bit 4 * r + c. Columns 1 and 2 give 0b0110, rows 1 and 2 give
    // 0x110, and the product 0x660 repeats the column bits in each row. No carry occurs, as the
    // column bits stay below 16.
    const unsigned columns = (1U << right) - (1U << left);
    unsigned rows = 0;
    for (int r = top; r < bottom; ++r) rows |= 1U << (kBlock * r);
    return static_cast<Mask>(columns * rows);
}

void CoverGrid::Cover(const Rect& box) {
    const auto [across, down] = Pixels(box, -kUnsure);
    if (across[0] >= across[1] || down[0] >= down[1]) return;
    // The last pixel is one less than the range's end, so pixels 3 up to 8 touch blocks 0 and 1,
    // not block 2.
    const int left = across[0] / kBlock, right = (across[1] - 1) / kBlock + 1;
    const int top = down[0] / kBlock, bottom = (down[1] - 1) / kBlock + 1;
    for (int row = top; row < bottom; ++row) {
        const bool wholeRow = row * kBlock >= down[0] && (row + 1) * kBlock <= down[1];
        Mask* line = &covered_[static_cast<std::size_t>(row * columns_)];
        Tile* tiles = &tiles_[static_cast<std::size_t>(row / kTile * tileColumns_)];
        for (int column = left; column < right;) {
            // A tile's run of blocks at a time.
            Tile& tile = tiles[column / kTile];
            const int end = std::min(right, (column / kTile + 1) * kTile);
            if (tile.uncovered == 0) {
                column = end;
                continue;
            }
            tile.touched = true;
            for (; column < end; ++column) {
                Mask& block = line[column];
                // Skipping full blocks also keeps the counts right: a block is counted down once,
                // when its last pixel goes.
                if (block == kAll) continue;
                const bool whole = wholeRow && column * kBlock >= across[0] && (column + 1) * kBlock <= across[1];
                block |= whole ? kAll : BlockMask(column, row, across, down);
                if (block != kAll) continue;
                --uncovered_;
                --tile.uncovered;
            }
        }
    }
}

bool CoverGrid::Hides(const Rect& area) const {
    const auto [across, down] = Pixels(area, kUnsure);
    // An area without a pixel centre in the view counts as hidden.
    if (across[0] >= across[1] || down[0] >= down[1]) return true;
    for (int row = down[0] / kBlock; row <= (down[1] - 1) / kBlock; ++row) {
        const Tile* tiles = &tiles_[static_cast<std::size_t>(row / kTile * tileColumns_)];
        for (int column = across[0] / kBlock; column <= (across[1] - 1) / kBlock; ++column) {
            const Tile& tile = tiles[column / kTile];
            if (tile.uncovered == 0) continue;
            // The area has a pixel in each block visited, so an untouched tile settles the answer.
            if (!tile.touched) return false;
            const Mask covered = covered_[static_cast<std::size_t>(row * columns_ + column)];
            if ((BlockMask(column, row, across, down) & ~covered) != 0) return false;
        }
    }
    return true;
}

bool CoverGrid::Uncovered(const Rect& area, std::size_t most, std::vector<Rect>& shown) const {
    shown.clear();
    const auto [across, down] = Pixels(area, kUnsure);
    if (across[0] >= across[1] || down[0] >= down[1]) return true;
    const int left = across[0] / kBlock, top = down[0] / kBlock;
    int columns = (across[1] - 1) / kBlock + 1 - left, rows = (down[1] - 1) / kBlock + 1 - top;
    // Most shapes lie where nothing is covered yet, or where all is.
    bool anyCovered = false, allCovered = true;
    for (int row = top / kTile; row <= (top + rows - 1) / kTile; ++row) {
        for (int column = left / kTile; column <= (left + columns - 1) / kTile; ++column) {
            const Tile& tile = tiles_[static_cast<std::size_t>(row * tileColumns_ + column)];
            anyCovered = anyCovered || tile.touched;
            allCovered = allCovered && tile.uncovered == 0;
        }
    }
    if (allCovered) return true;
    // A single box is returned here and for few hidden blocks without looking at `most`.
    if (!anyCovered) {
        shown.push_back(area);
        return true;
    }
    // Which blocks show: each of them holds a pixel of the area that is not covered.
    shows_.resize(static_cast<std::size_t>(columns * rows));
    const auto bits = [](int from, int to) { return (1U << to) - (1U << from); };
    const auto within = [](int block, const std::array<int, 2>& range) {
        return std::pair{std::max(range[0] - block * kBlock, 0), std::min(range[1] - block * kBlock, kBlock)};
    };
    const auto [firstLeft, firstRight] = within(left, across);
    const auto [lastLeft, lastRight] = within(left + columns - 1, across);
    // Only the outer columns can be cut by the area's sides. With a single column both sides fall
    // in the same block, so both masks apply.
    const unsigned firstBits = bits(firstLeft, firstRight) & (columns == 1 ? bits(lastLeft, lastRight) : 0xfU);
    const unsigned lastBits = bits(lastLeft, lastRight);
    std::uint8_t someShow = 0;
    int hidden = 0;
    for (int row = 0; row < rows; ++row) {
        const auto [from, to] = within(top + row, down);
        unsigned spread = 0;
        for (int r = from; r < to; ++r) spread |= 1U << (kBlock * r);
        const Mask* line = &covered_[static_cast<std::size_t>((top + row) * columns_ + left)];
        std::uint8_t* out = &shows_[static_cast<std::size_t>(row * columns)];
        const Tile* tiles = &tiles_[static_cast<std::size_t>((top + row) / kTile * tileColumns_)];
        for (int column = 0; column < columns;) {
            // A tile's run of blocks at a time, where its summary tells.
            const Tile& tile = tiles[(left + column) / kTile];
            // Counted from the area's left block: with left = 5 the first run ends at column 11,
            // which is block 16, where the next tile starts.
            const int end = std::min(columns, ((left + column) / kTile + 1) * kTile - left);
            if (tile.uncovered == 0 || !tile.touched) {
                const std::uint8_t showing = !tile.touched;
                std::fill(out + column, out + end, showing);
                someShow |= showing;
                hidden += showing ? 0 : end - column;
                column = end;
                continue;
            }
            for (; column < end; ++column) {
                const unsigned bits = column == 0 ? firstBits : column == columns - 1 ? lastBits : 0xfU;
                // Builds the mask as BlockMask does, but with the row bits worked out once for the
                // whole row.
                const std::uint8_t showing = (static_cast<Mask>(bits * spread) & ~line[column]) != 0;
                out[column] = showing;
                someShow |= showing;
                hidden += showing ? 0 : 1;
            }
        }
    }
    if (someShow == 0) return true;
    // Cutting a shape for a few blocks costs more than it saves.
    if (hidden < std::min(kLeastHiddenBlocks, columns * rows)) {
        // An area of fewer than 16 blocks always ends here if any of it shows: of 12 blocks at
        // most 11 are hidden, which is below the limit of 12.
        shown.push_back(area);
        return true;
    }
    // Where it takes too many boxes, in cells of two blocks a side, then four and so on, each shown if any of its
    // blocks is.
    for (int cell = 1;; cell *= 2) {
        // Halves the grid in place, so 5 columns become 3. This works because a cell is written no
        // further along than the blocks it was read from, and later cells read beyond it.
        if (cell > 1) {
            const int coarseColumns = (columns + 1) / 2, coarseRows = (rows + 1) / 2;
            for (int row = 0; row < coarseRows; ++row) {
                for (int column = 0; column < coarseColumns; ++column) {
                    bool any = false;
                    for (int r = 2 * row; r < std::min(2 * row + 2, rows); ++r) {
                        for (int c = 2 * column; c < std::min(2 * column + 2, columns); ++c)
                            any = any || shows_[static_cast<std::size_t>(r * columns + c)] != 0;
                    }
                    shows_[static_cast<std::size_t>(row * coarseColumns + column)] = any;
                }
            }
            columns = coarseColumns;
            rows = coarseRows;
        }
        const auto x = [&](int column) {
            // With left = 2, cells of 2 blocks and column 3, the side lies at block 8, pixel 32.
            const int block = left + column * cell;
            return column == 0 ? area.min.x : column >= columns ? area.max.x : static_cast<float>(block * kBlock);
        };
        const auto y = [&](int row) {
            const int block = top + row * cell;
            return row == 0 ? area.min.y : row >= rows ? area.max.y : static_cast<float>(block * kBlock);
        };
        if (BoxesOf(columns, rows, x, y, most, shown)) return true;
        // Reached after tries with cells of 1, 2, 4, 8 and 16 blocks.
        if (cell == kLargestCell) return false;
    }
}

template <class X, class Y>
bool CoverGrid::BoxesOf(int columns, int rows, const X& x, const Y& y, std::size_t most,
                        std::vector<Rect>& shown) const {
    shown.clear();
    // How many boxes at the end of `shown` the last row's runs made.
    std::size_t open = 0;
    for (int row = 0; row < rows; ++row) {
        runs_.clear();
        const std::uint8_t* line = &shows_[static_cast<std::size_t>(row * columns)];
        const std::uint8_t* const end = line + columns;
        // The searches need bytes of exactly 0 or 1.
        for (const std::uint8_t* at = std::find(line, end, 1); at != end;) {
            const std::uint8_t* const stop = std::find(at, end, 0);
            runs_.emplace_back(static_cast<int>(at - line), static_cast<int>(stop - line));
            at = std::find(stop, end, 1);
        }
        // A row whose runs are those of the last one makes its boxes longer.
        const auto last = std::span(shown).subspan(shown.size() - open);
        // Exact comparison of floats works, as both sides come from the same x(). An empty row
        // matches no open boxes and resets `open` to 0, so no box stretches across a gap.
        const bool same = std::ranges::equal(runs_, last, [&](const std::pair<int, int>& run, const Rect& box) {
            return x(run.first) == box.min.x && x(run.second) == box.max.x;
        });
        if (same) {
            for (Rect& box : last) box.max.y = y(row + 1);
            continue;
        }
        if (shown.size() + runs_.size() > most) return false;
        // Rows with runs 0-2, 0-2 and 1-2 make two boxes, the first two rows high.
        for (const auto& [start, end] : runs_) shown.push_back({{x(start), y(row)}, {x(end), y(row + 1)}});
        open = runs_.size();
    }
    return true;
}

}  // namespace zentrix
