#pragma once

#include <array>
#include <vector>

#include "image.h"

namespace zentrix::artbake {

/// The side of the squares in which a shape is measured, in texels.
inline constexpr int kShapeCell = 8;

enum class Ink { none, some, opaque };

/// A rectangle of a page, in texels, on the grid of kShapeCell.
struct ShapePart {
    TexelRect area;
    Ink ink = Ink::none;
};

/// Where a page has ink, for the renderer to draw only that: outside the parts, filtering reads only transparent
/// texels; inside an opaque part only opaque ones. With `half`, the same holds for that copy too. The opaque middles
/// come first, in few large rectangles; the rest is blended, rows joined wherever one rectangle with some clear space
/// costs a software rasteriser less than two. Throws if the parts do not hold that.
std::vector<ShapePart> FindShape(const Image& page, const Image* half);

}  // namespace zentrix::artbake
