/*
 * Indexes the parts of a page by the rows of cells they touch, so that a search by texture
 * coordinates reads only the rows it crosses. The constructor checks the parts, lists them row by
 * row and flattens the lists into one array.
 */
#include "engine/graphics/texture_shape.h"

#include <stdexcept>

namespace zentrix {

TextureShape::TextureShape(int width, int height, int cell, std::span<const int> parts)
    : rowHeight_(static_cast<float>(cell) / static_cast<float>(height)), rows_((height + cell - 1) / cell) {
    constexpr std::size_t kNumbers = 5;
    if (cell <= 0 || parts.size() % kNumbers != 0) throw std::invalid_argument("a shape needs five numbers a part");
    const Vec2 texel{1 / static_cast<float>(width), 1 / static_cast<float>(height)};
    std::vector<std::vector<std::uint32_t>> rows(static_cast<std::size_t>(rows_));
    for (std::size_t i = 0; i < parts.size(); i += kNumbers) {
        const int x = parts[i], y = parts[i + 1], w = parts[i + 2], h = parts[i + 3];
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height || y % cell != 0)
            throw std::invalid_argument("a part of a shape lies off its page");
        const Vec2 min{static_cast<float>(x), static_cast<float>(y)};
        const Vec2 max{static_cast<float>(x + w), static_cast<float>(y + h)};
        const auto index = static_cast<std::uint32_t>(parts_.size());
        parts_.push_back({{min * texel, max * texel}, parts[i + 4] == 2});
        firstRows_.push_back(y / cell);
        // With cells of 32, a part at y 64 and 40 high is listed in rows 2 and 3.
        for (int row = y / cell; row * cell < y + h; ++row) rows[static_cast<std::size_t>(row)].push_back(index);
    }
    // Row r owns the entries from rowStarts_[r] up to rowStarts_[r + 1]; the leading 0 gives the
    // last row an end too.
    rowStarts_.push_back(0);
    for (const auto& row : rows) {
        rowParts_.insert(rowParts_.end(), row.begin(), row.end());
        rowStarts_.push_back(static_cast<std::uint32_t>(rowParts_.size()));
    }
}

int TextureShape::Row(float v) const {
    // The clamp puts v = 1, the page's lower edge, into the last row.
    return std::clamp(static_cast<int>(std::floor(v / rowHeight_)), 0, rows_ - 1);
}

}  // namespace zentrix
