#pragma once

#include <array>
#include <vector>

#include "svg.h"

namespace zentrix::artbake {

/// A corner of a shape of plain colour, around the sprite's pivot in SVG units, y down, in straight alpha.
struct PlainCorner {
    double x = 0, y = 0;
    std::array<double, 4> rgba{};
};

/// Convex, its corners in order.
using PlainShape = std::vector<PlainCorner>;

/// A sprite that is gradients alone, as shapes whose corners carry the colours: circles filled with a centred radial
/// gradient, and paths of straight edges, each run of them a convex outline, filled with a linear one. Colour then runs
/// between the corners as it runs in the gradient. An edge that is not transparent fades to nothing across `feather`,
/// half of it inside the edge, as it does in a filtered picture. Throws one line on anything else.
std::vector<PlainShape> PlainShapes(pugi::xml_node group, const ElementIndex& index, double feather);

}  // namespace zentrix::artbake
