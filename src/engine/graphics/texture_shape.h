#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace zentrix {

// Where an atlas page has ink, as the baker measured it: outside its parts, filtering reads only transparent texels,
// and inside an opaque part only opaque ones. It holds for the page's half copy too.
class TextureShape {
public:
    struct Part {
        Rect uv;
        bool opaque = false;
    };

    // `parts` holds x, y, width, height in texels and 1, or 2 for an opaque part, for each part. They lie on a grid
    // of `cell` texels and do not overlap.
    TextureShape(int width, int height, int cell, std::span<const int> parts);

    // Calls `visit` once for each part that overlaps `uv`.
    template <class Visit>
    void ForEachPart(const Rect& uv, Visit&& visit) const {
        const int first = Row(uv.min.y), last = Row(uv.max.y);
        for (int row = first; row <= last; ++row) {
            const auto begin = rowStarts_[static_cast<std::size_t>(row)], end = rowStarts_[row + 1U];
            for (std::uint32_t i = begin; i < end; ++i) {
                const std::uint32_t index = rowParts_[i];
                const Part& part = parts_[index];
                // A part that reaches over several rows is visited in the first of them.
                if (firstRows_[index] < row && row > first) continue;
                if (part.uv.max.x > uv.min.x && part.uv.min.x < uv.max.x && part.uv.max.y > uv.min.y &&
                    part.uv.min.y < uv.max.y)
                    visit(part);
            }
        }
    }

private:
    int Row(float v) const;

    float rowHeight_;
    int rows_;
    std::vector<Part> parts_;
    std::vector<int> firstRows_;
    // For each row of cells, where its parts begin in rowParts_.
    std::vector<std::uint32_t> rowStarts_;
    std::vector<std::uint32_t> rowParts_;
};

}  // namespace zentrix
