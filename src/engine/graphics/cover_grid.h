#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace zentrix {

// Which pixels of a frame opaque boxes cover, filled from the front back, in blocks of 4 x 4: what lies under them is
// never seen. A software rasteriser shades a block at a time, so a shape cut along the blocks' sides costs no more
// than the blocks it keeps.
class CoverGrid {
public:
    static constexpr int kBlock = 4;

    // Nothing covered, in a view of that many pixels from the origin.
    void Reset(Vec2 size);
    // Covers the pixels whose centres lie in `box`.
    void Cover(const Rect& box);
    // Whether every pixel of the view is covered.
    bool Full() const { return uncovered_ == 0; }

    // Whether every pixel of `area` is covered.
    bool Hides(const Rect& area) const;
    // Writes boxes that together hold every uncovered pixel of `area`, side by side: at the sides of `area` they keep
    // its sides, elsewhere they run along the blocks. Blocks whose pixels in `area` are all covered are left out, in
    // cells of more blocks if that would take more than `most` boxes; false, with `shown` undefined, if even the
    // largest cells take more.
    bool Uncovered(const Rect& area, std::size_t most, std::vector<Rect>& shown) const;

private:
    using Mask = std::uint16_t;
    static constexpr Mask kAll = 0xffff;
    // Blocks on a side.
    static constexpr int kLargestCell = 16;
    // Fewer blocks than this are not worth cutting out of a shape that shows elsewhere.
    static constexpr int kLeastHiddenBlocks = 16;

    // Boxes of the runs of shows_, a grid of that many cells, whose sides lie at x(column) and y(row).
    template <class X, class Y>
    bool BoxesOf(int columns, int rows, const X& x, const Y& y, std::size_t most, std::vector<Rect>& shown) const;
    // The driver snaps corners to a fine grid of its own, so a pixel centre this near a side may go either way: a box
    // covers it only if it lies further inside, and a shape may draw it if it lies no further outside.
    static constexpr float kUnsure = 1.0f / 64;

    // The pixels whose centres lie in `area` grown by `grown` each way, clipped to the view, as half-open ranges
    // across and down.
    std::pair<std::array<int, 2>, std::array<int, 2>> Pixels(const Rect& area, float grown) const;
    // The bits of the pixels of block (column, row) in those ranges.
    static Mask BlockMask(int column, int row, const std::array<int, 2>& across, const std::array<int, 2>& down);

    // Blocks on a side of a tile, whose summary spares looking at its blocks.
    static constexpr int kTile = 16;
    struct Tile {
        int uncovered = 0;     // Blocks with a pixel left.
        bool touched = false;  // Some box covers a pixel.
    };

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    // A bit for each pixel of each block, row by row, set once it is covered.
    std::vector<Mask> covered_;
    int uncovered_ = 0;
    std::vector<Tile> tiles_;
    int tileColumns_ = 0;
    // While boxes are made: which blocks or cells of an area show, and each row's runs of them.
    mutable std::vector<std::uint8_t> shows_;
    mutable std::vector<std::pair<int, int>> runs_;
};

}  // namespace zentrix
