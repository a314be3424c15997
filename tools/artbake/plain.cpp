/*
 * Turns a group's gradient-filled circles and convex paths into polygons with a colour at each
 * corner. PlainShapes hands each element to AddCircle or AddPath; both read the gradient through
 * ReadGradient, cut the shape at its stops and colour the corners with ColourAt, as colour is
 * linear between two stops. An edge that shows is softened over a strip `feather` wide, half
 * inside the outline and half outside. What these polygons do not cover is refused through Fail,
 * which throws, so no partial result is returned.
 */
#include "plain.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace zentrix::artbake {
namespace {

using Rgba = std::array<double, 4>;

// Around a circle: its chords stray from it by a thousandth of its radius.
constexpr int kCircleCorners = 72;

// Offsets lie from 0 to 1 and never fall from one stop to the next, which ColourAt and the cutting
// into bands rely on.
struct Stop {
    double offset = 0;
    Rgba rgba{};
};

struct Point {
    double x = 0, y = 0;
};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (data-plain takes gradients on circles and straight-edged paths alone)");
}

// Both "50%" and "0.5" give 0.5, as the number's reading ends at the percent sign. Only a missing
// attribute takes `otherwise`; text that does not start with a number throws.
double Fraction(pugi::xml_attribute attribute, double otherwise) {
    if (!attribute) return otherwise;
    const std::string text = attribute.value();
    const double value = std::stod(text);
    return text.ends_with('%') ? value / 100 : value;
}

Rgba ReadColour(const std::string& hex, double opacity) {
    const bool isShort = hex.size() == 4;
    if (!hex.starts_with('#') || (hex.size() != 7 && !isShort)) Fail(fmt::format("the colour \"{}\"", hex));
    const auto channel = [&](int index) {
        // The short form doubles each digit: "#f80" reads as ff, 88, 00, the same as "#ff8800".
        // Colour names have been refused above.
        const std::string digits = isShort ? std::string(2, hex[1 + index]) : hex.substr(1 + 2 * index, 2);
        return std::stoi(digits, nullptr, 16) / 255.0;
    };
    return {channel(0), channel(1), channel(2), opacity};
}

// For attributes that could change the look but are not worked out here. Being present is enough
// to fail, whatever the value.
void RejectAttributes(pugi::xml_node element, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (element.attribute(name)) Fail(fmt::format("<{} {}>", element.name(), name));
    }
}

// The gradient that an element is filled with, which must be of `kind`.
std::vector<Stop> ReadGradient(pugi::xml_node element, const ElementIndex& index, const char* kind,
                               pugi::xml_node& gradient) {
    RejectAttributes(element, {"opacity", "fill-opacity", "style", "transform", "stroke"});
    const std::string fill = element.attribute("fill").value();
    if (!fill.starts_with("url(#") || !fill.ends_with(')')) Fail(fmt::format("fill=\"{}\"", fill));
    // Cuts off the five characters before the id and the bracket after it: "url(#glow)" has 10, so
    // 4 are kept, "glow".
    const auto found = index.find(fill.substr(5, fill.size() - 6));
    if (found == index.end() || std::string_view(found->second.name()) != kind)
        Fail(fmt::format("a <{}> filled with {}", element.name(), fill));
    // Handed back as well, since the callers treat its geometry differently: AddCircle refuses
    // any, AddPath reads the vector.
    gradient = found->second;
    RejectAttributes(gradient, {"gradientUnits", "gradientTransform", "spreadMethod", "href", "xlink:href"});
    std::vector<Stop> stops;
    for (const pugi::xml_node stop : gradient.children("stop")) {
        RejectAttributes(stop, {"style"});
        const double offset = std::clamp(Fraction(stop.attribute("offset"), 0), 0.0, 1.0);
        // An offset below the one before is raised to it: 0.5 followed by 0.3 becomes 0.5 twice, a
        // hard step in colour.
        stops.push_back({stops.empty() ? offset : std::max(offset, stops.back().offset),
                         ReadColour(stop.attribute("stop-color").as_string("#000000"),
                                    stop.attribute("stop-opacity").as_double(1))});
    }
    // ColourAt takes the first and last stop without asking whether there are any.
    if (stops.empty()) Fail(fmt::format("a gradient without stops, \"{}\"", fill));
    return stops;
}

// The gradient at `t`, straight alpha between its stops and their colours beyond them.
Rgba ColourAt(const std::vector<Stop>& stops, double t) {
    if (t <= stops.front().offset) return stops.front().rgba;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        // The first stop at or after `t` ends the span. With stops at 0.2 and 0.6, a `t` of 0.3
        // lies 0.25 along. Where two stops share an offset, `t` exactly on it takes the earlier
        // one's colour.
        if (t > stops[i].offset) continue;
        const double span = stops[i].offset - stops[i - 1].offset;
        const double along = span > 0 ? (t - stops[i - 1].offset) / span : 1;
        Rgba mixed{};
        for (std::size_t c = 0; c < mixed.size(); ++c)
            mixed[c] = stops[i - 1].rgba[c] + (stops[i].rgba[c] - stops[i - 1].rgba[c]) * along;
        return mixed;
    }
    return stops.back().rgba;
}

// Keeps the colour, so that a blend towards this corner changes the alpha without darkening
// towards black.
Rgba Transparent(Rgba rgba) {
    rgba[3] = 0;
    return rgba;
}

// Rings between the stops, a fan in the middle, and the fade outside if the rim is not transparent.
void AddCircle(pugi::xml_node circle, const ElementIndex& index, double feather, std::vector<PlainShape>& shapes) {
    pugi::xml_node gradient;
    const std::vector<Stop> stops = ReadGradient(circle, index, "radialGradient", gradient);
    // With the default centre and radius, the gradient's offset 1 falls on the circle's own rim,
    // so offsets can serve as fractions of the radius.
    RejectAttributes(gradient, {"cx", "cy", "r", "fx", "fy", "fr"});
    const double cx = circle.attribute("cx").as_double(), cy = circle.attribute("cy").as_double();
    const double radius = circle.attribute("r").as_double();
    const bool fades = ColourAt(stops, 1)[3] > 0;
    // A rim that shows fades out across it.
    const double rim = fades ? std::max(0.0, 1 - feather / 2 / radius) : 1;
    std::vector<double> rings{0};
    for (const Stop& stop : stops) {
        // Keeps the rings strictly rising, so none has zero width: stops at 0, 0.5, 0.5 and 1 with
        // a rim of 0.95 give rings at 0, 0.5 and 0.95.
        if (stop.offset > rings.back() && stop.offset < rim) rings.push_back(stop.offset);
    }
    rings.push_back(rim);
    // The polygon's edges lie as far outside the circle as inside it.
    const double outward = 2 / (1 + std::cos(std::numbers::pi / kCircleCorners));
    const auto at = [&](double distance, int corner, Rgba rgba) {
        const double angle = 2 * std::numbers::pi * corner / kCircleCorners;
        return PlainCorner{cx + distance * outward * std::cos(angle), cy + distance * outward * std::sin(angle), rgba};
    };
    for (int corner = 0; corner < kCircleCorners; ++corner) {
        for (std::size_t ring = 1; ring < rings.size(); ++ring) {
            const double inner = rings[ring - 1] * radius, outer = rings[ring] * radius;
            const Rgba in = ColourAt(stops, rings[ring - 1]), out = ColourAt(stops, rings[ring]);
            if (in[3] <= 0 && out[3] <= 0) continue;
            // The first ring starts at radius 0, where a four-sided piece would have two corners
            // on one point.
            if (ring == 1) {
                shapes.push_back({{cx, cy, in}, at(outer, corner, out), at(outer, corner + 1, out)});
            } else {
                shapes.push_back({at(inner, corner, in), at(outer, corner, out), at(outer, corner + 1, out),
                                  at(inner, corner + 1, in)});
            }
        }
        if (fades) {
            // With a radius of 10 and a feather of 1, this strip runs from 9.5, in the colour
            // reached there, to 10.5, where the rim's colour has no alpha left.
            const Rgba inside = ColourAt(stops, rim), outside = Transparent(ColourAt(stops, 1));
            shapes.push_back({at(rim * radius, corner, inside), at(radius + feather / 2, corner, outside),
                              at(radius + feather / 2, corner + 1, outside), at(rim * radius, corner + 1, inside)});
        }
    }
}

// The outlines of "M x y L x y H x V y Z" and their lower-case kin.
std::vector<std::vector<Point>> ReadOutlines(const std::string& data) {
    // Each M begins a new outline; the other commands add a corner to the latest one, apart from
    // Z, which adds none.
    std::vector<std::vector<Point>> outlines;
    std::size_t at = 0;
    char command = 0;
    Point pen, start;
    const auto skip = [&] {
        while (at < data.size() && (std::isspace(static_cast<unsigned char>(data[at])) || data[at] == ',')) ++at;
    };
    const auto number = [&] {
        skip();
        std::size_t used = 0;
        // Reading ends at the first character that cannot belong to the number, so "10-5" gives 10
        // and then -5 without a separator. No number at all throws.
        const double value = std::stod(data.substr(at), &used);
        at += used;
        return value;
    };
    for (skip(); at < data.size(); skip()) {
        // Without a new letter the last command stays in force. M turns into L after its first
        // point, so "M 0 0 10 0" draws a line to 10, 0.
        if (std::isalpha(static_cast<unsigned char>(data[at]))) command = data[at++];
        const bool relative = std::islower(static_cast<unsigned char>(command));
        switch (std::toupper(static_cast<unsigned char>(command))) {
            case 'M':
                // Braces are evaluated from left to right, so x is read before y, and the pen
                // moves only once both are known.
                pen = {number() + (relative ? pen.x : 0), number() + (relative ? pen.y : 0)};
                start = pen;
                outlines.push_back({pen});
                command = relative ? 'l' : 'L';
                continue;
            case 'L': pen = {number() + (relative ? pen.x : 0), number() + (relative ? pen.y : 0)}; break;
            case 'H': pen.x = number() + (relative ? pen.x : 0); break;
            case 'V': pen.y = number() + (relative ? pen.y : 0); break;
            case 'Z':
                pen = start;
                // Cleared so that a number straight after Z is refused instead of continuing an
                // earlier command.
                command = 0;
                continue;
            default: Fail(fmt::format("the path command '{}'", command));
        }
        if (outlines.empty()) Fail("a path that does not begin with M");
        outlines.back().push_back(pen);
    }
    for (std::vector<Point>& outline : outlines) {
        // The edges wrap round from the last corner to the first, so a repeated first point would
        // add an edge of no length, which Offset cannot give a direction.
        if (outline.size() > 1 && outline.front().x == outline.back().x && outline.front().y == outline.back().y)
            outline.pop_back();
    }
    return outlines;
}

// Twice the signed area of the triangle, above 0 where the path turns clockwise on the page: (0,
// 0), (1, 0), (1, 1) gives 1.
double Cross(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The part of `shape` where `t` lies between `from` and `to`.
PlainShape ClipBetween(const PlainShape& shape, const auto& t, double from, double to) {
    // Cuts at one bound and then cuts the result at the other. `t` must change linearly across the
    // shape, or the crossings would be misplaced. Corners made here have no colour yet, so the
    // caller colours the piece afterwards.
    PlainShape clipped = shape;
    for (const auto& [bound, keepAbove] : {std::pair{from, true}, std::pair{to, false}}) {
        PlainShape kept;
        for (std::size_t i = 0; i < clipped.size(); ++i) {
            const PlainCorner& a = clipped[i];
            const PlainCorner& b = clipped[(i + 1) % clipped.size()];
            const double ta = t(a) - bound, tb = t(b) - bound;
            // A corner exactly on a bound counts as inside from both sides, so neighbouring bands
            // meet without a gap. An infinite bound has every corner inside and makes no crossing.
            const bool aIn = keepAbove ? ta >= 0 : ta <= 0, bIn = keepAbove ? tb >= 0 : tb <= 0;
            if (aIn) kept.push_back(a);
            if (aIn != bIn) {
                // The two values lie on different sides, so they differ and the division holds: -1
                // and 3 cross at -1 / -4 = 0.25 of the way from a to b.
                const double along = ta / (ta - tb);
                kept.push_back({a.x + (b.x - a.x) * along, a.y + (b.y - a.y) * along, {}});
            }
        }
        clipped = std::move(kept);
    }
    return clipped;
}

// The convex outline moved out by `distance`, or in where it is less than 0; the corners turn clockwise on the page.
PlainShape Offset(const std::vector<Point>& outline, double distance) {
    // Outward is to the left of each edge, as y runs down.
    const auto outward = [&](std::size_t i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        const double dx = b.x - a.x, dy = b.y - a.y, size = std::hypot(dx, dy);
        // The top edge from (0, 0) to (4, 0) gives (0, -1), up the page. Neighbouring corners must
        // differ, as the edge's length divides.
        return Point{dy / size, -dx / size};
    };
    PlainShape moved;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point before = outward((i + outline.size() - 1) % outline.size()), after = outward(i);
        // Moves the corner so that both its edges shift by `distance`. At a square corner the
        // normals' product is 0 and it moves by the full distance along each; on a straight line
        // it is 1, and half the distance times the doubled normal comes to the same.
        const double join = distance / (1 + before.x * after.x + before.y * after.y);
        moved.push_back({outline[i].x + (before.x + after.x) * join, outline[i].y + (before.y + after.y) * join, {}});
    }
    return moved;
}

// Each outline cut into bands between the stops, and a fade outside each edge and corner that is not transparent.
void AddPath(pugi::xml_node path, const ElementIndex& index, double feather, std::vector<PlainShape>& shapes) {
    pugi::xml_node gradient;
    const std::vector<Stop> stops = ReadGradient(path, index, "linearGradient", gradient);
    const std::vector<std::vector<Point>> outlines = ReadOutlines(path.attribute("d").value());
    // Starting from infinity, a path without corners leaves `high` below `low`, which the length
    // check refuses.
    Point low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    // One box for all the outlines, so the gradient runs once across the whole path and does not
    // start anew in each.
    for (const auto& outline : outlines) {
        for (const Point point : outline) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    // The gradient runs across the path's box, square to its vector in the box's own fractions.
    const Point from{Fraction(gradient.attribute("x1"), 0), Fraction(gradient.attribute("y1"), 0)};
    const Point to{Fraction(gradient.attribute("x2"), 1), Fraction(gradient.attribute("y2"), 0)};
    const double length = (to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y);
    // Each of these three is a divisor in `t` below, so a flat box is refused along with a vector
    // of no length.
    if (length <= 0 || high.x <= low.x || high.y <= low.y) Fail("a gradient of no length");
    const auto t = [&](const PlainCorner& corner) {
        const double x = (corner.x - low.x) / (high.x - low.x), y = (corner.y - low.y) / (high.y - low.y);
        // How far the corner lies along the vector: with a vector from (0, 0) to (1, 0) and a box
        // from x = 10 to 30, x = 15 gives 0.25. Corners moved outside the box can go beyond 0 to 1
        // and take an end stop's colour.
        return ((x - from.x) * (to.x - from.x) + (y - from.y) * (to.y - from.y)) / length;
    };
    const auto coloured = [&](PlainCorner corner) {
        corner.rgba = ColourAt(stops, t(corner));
        return corner;
    };
    // The infinite ends take in what lies before the first stop and after the last. Stops at 0.2
    // and 0.8 make three bands: up to 0.2, between them, and from 0.8 on.
    std::vector<double> bounds{-INFINITY};
    for (const Stop& stop : stops) bounds.push_back(stop.offset);
    bounds.push_back(INFINITY);

    for (std::vector<Point> outline : outlines) {
        if (outline.size() < 3) Fail("an outline of fewer than three corners");
        double turn = 0;
        for (std::size_t i = 0; i < outline.size(); ++i)
            turn += Cross(outline[0], outline[i], outline[(i + 1) % outline.size()]);
        // The sum is twice the outline's signed area, below 0 if it runs anticlockwise. Offset
        // needs clockwise corners, or inside and outside would change places; this is why the loop
        // takes a copy.
        if (turn < 0) std::ranges::reverse(outline);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // Tested after the turn, so each corner must bend clockwise. Exactly 0, a corner on a
            // straight edge, is allowed.
            if (Cross(outline[i], outline[(i + 1) % outline.size()], outline[(i + 2) % outline.size()]) < 0)
                Fail("an outline that is not convex");
        }
        // The edges fade out across them: the fill reaches half the fade inside, the fade half of it outside.
        const PlainShape inside = Offset(outline, -feather / 2), outside = Offset(outline, feather / 2);
        for (std::size_t band = 1; band < bounds.size(); ++band) {
            PlainShape piece = ClipBetween(inside, t, bounds[band - 1], bounds[band]);
            // A band that lies wholly beside the outline comes back empty.
            if (piece.size() < 3) continue;
            // Coloured only now, since the cut leaves its new corners without a colour.
            for (PlainCorner& corner : piece) corner = coloured(corner);
            shapes.push_back(std::move(piece));
        }
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const std::size_t next = (i + 1) % outline.size();
            // Offset keeps the order of the corners, so index i names the same corner inside and
            // outside. Neighbouring strips share the line between the two, which closes the fade
            // at the corners.
            const PlainCorner a = coloured(inside[i]), b = coloured(inside[next]);
            if (a.rgba[3] <= 0 && b.rgba[3] <= 0) continue;
            PlainCorner c = coloured(outside[next]), d = coloured(outside[i]);
            c.rgba = Transparent(c.rgba);
            d.rgba = Transparent(d.rgba);
            // Goes along the inner edge and back along the outer one, so that the sides do not
            // cross.
            shapes.push_back({a, b, c, d});
        }
    }
}

}  // namespace

// Shapes are added in the order of the elements, and one element of another kind fails the whole
// group.
std::vector<PlainShape> PlainShapes(pugi::xml_node group, const ElementIndex& index, double feather) {
    std::vector<PlainShape> shapes;
    for (const pugi::xml_node element : group.children()) {
        // Passes over text and comments between the elements, which would otherwise be refused as
        // unknown.
        if (element.type() != pugi::node_element) continue;
        const std::string_view name = element.name();
        if (name == "circle") {
            AddCircle(element, index, feather, shapes);
        } else if (name == "path") {
            AddPath(element, index, feather, shapes);
        } else {
            Fail(fmt::format("a <{}>", name));
        }
    }
    // Reached by an empty group, and also by one whose circles are transparent throughout, as
    // those add no shapes.
    if (shapes.empty()) Fail("nothing that shows");
    return shapes;
}

}  // namespace zentrix::artbake
