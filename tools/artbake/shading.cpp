/*
 * Turns flat body shapes into shaded ones by rewriting the SVG tree. Each body is first brought to
 * one form, a group whose first child is the outline and whose other children are details; the
 * outline is then copied in layers with different paint and small shifts. Light comes from the
 * upper right, so the base colour moves that way over the shadow. Colours that no attribute sets
 * are derived from the fill in HSV.
 */
#include "shading.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

namespace zentrix::artbake {
namespace {

constexpr const char* kInk = "#1b1530";
constexpr double kVioletHue = 268, kCreamHue = 52, kSteelHue = 225;

struct Hsv {
    double hue = 0, saturation = 0, value = 0;
};

// Hue is in degrees and is negative for reds that lean to blue: #ff0080 gives about -30.
// FormatColor adds 12 sixths of the circle before fmod, so callers need not wrap it.
Hsv ParseColor(const std::string& text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) {
        throw std::runtime_error(
            fmt::format("a body's fill is a flat #colour unless it has data-shadow and data-rim, not \"{}\"", text));
    }
    const std::size_t digits = text.size() / 3;
    const auto channel = [&](std::size_t i) {
        return std::stoi(text.substr(1 + i * digits, digits), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
    };
    const double r = channel(0), g = channel(1), b = channel(2);
    const double high = std::max({r, g, b}), range = high - std::min({r, g, b});
    // A grey has no hue of its own, so it takes steel; its shadow, which gains saturation, then
    // comes out bluish and not reddish.
    if (range < 0.02) return {kSteelHue, 0, high};
    const double sector = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    return {sector * 60, range / high, high};
}

std::string FormatColor(Hsv color) {
    const auto channel = [&](double n) {
        const double k = std::fmod(n + color.hue / 60 + 12, 6);
        const double level = 1 - std::min(color.saturation, 1.0) * std::clamp(std::min(k, 4 - k), 0.0, 1.0);
        return std::lround(std::min(color.value, 1.0) * level * 255);
    };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(5), channel(3), channel(1));
}

// Goes the shorter way round, and stops at the target if that is nearer than `degrees`: 52 toward
// 268 by 15 gives 37, since the way down is 144 and the way up 216.
double TurnToward(double hue, double target, double degrees) {
    return hue + std::clamp(std::remainder(target - hue, 360), -degrees, degrees);
}

// White, read as hue 225 without saturation, becomes hue 236, saturation 0.2 and value 0.79, which
// is #a1a4c9.
std::string ShadowOf(const std::string& fill) {
    const Hsv base = ParseColor(fill);
    // Bright yellows and skin turn muddy when darkened, so they shade mostly by turning toward red.
    const bool warm = base.hue > 14 && base.hue < 70 && base.value > 0.92;
    const double darkening = warm ? 0.88 : 0.5 + 0.24 * base.value + (base.saturation < 0.2 ? 0.05 : 0);
    // Greens cool through teal; the shorter way to violet would make them olive.
    const bool green = base.hue >= 70 && base.hue < 150;
    return FormatColor({green ? base.hue + 22 : TurnToward(base.hue, kVioletHue, warm ? 15 : 11),
                        base.saturation + 0.2 * (1 - base.saturation), base.value * darkening});
}

// The raised value may pass 1, where FormatColor caps it. #808080 gives #dcdcdc.
std::string RimOf(const std::string& fill) {
    const Hsv base = ParseColor(fill);
    const bool brown = base.hue > 5 && base.hue < 50 && base.value < 0.7;
    return FormatColor({TurnToward(base.hue, kCreamHue, 18 * base.saturation), base.saturation * (brown ? 0.85 : 0.55),
                        base.value + 0.36});
}

/// The nearest value of an attribute on the element or around it.
std::string Inherited(pugi::xml_node element, const char* name) {
    // An attribute that is present but empty ends the search too, and hides any value further out.
    for (; element; element = element.parent()) {
        if (const pugi::xml_attribute attribute = element.attribute(name)) return attribute.value();
    }
    return {};
}

/// Adds a copy of the shape, moved by (dx, dy) and without paint of its own, in a group that gives it `fill`.
pugi::xml_node AddCopy(pugi::xml_node parent, pugi::xml_node shape, const std::string& fill, double dx = 0,
                       double dy = 0) {
    pugi::xml_node group = parent.append_child("g");
    SetAttribute(group, "transform", fmt::format("translate({} {})", dx, dy));
    SetAttribute(group, "fill", fill);
    SetAttribute(group, "stroke", "none");
    pugi::xml_node copy = group.append_copy(shape);
    for (const char* name : {"id", "class", "fill", "stroke", "stroke-width"}) copy.remove_attribute(name);
    return group;
}

void AddOutline(pugi::xml_node parent, pugi::xml_node shape, const std::string& color, double width, double shift) {
    const pugi::xml_node group = AddCopy(parent, shape, "none", -shift, shift);
    SetAttribute(group, "stroke", color);
    SetAttribute(group, "stroke-width", fmt::format("{}", width));
}

/// Puts a lone shape in a group of its own, which takes over its id.
pugi::xml_node Wrap(pugi::xml_node shape, ElementIndex& index) {
    pugi::xml_node group = shape.parent().insert_child_before("g", shape);
    group.append_move(shape);
    // Opacity must act on the finished group: left on the shape, it would be copied into each
    // layer, and the shadow would show through the base.
    for (const char* name : {"id", "opacity"}) {
        if (shape.attribute(name)) group.append_copy(shape.attribute(name));
        shape.remove_attribute(name);
    }
    if (group.attribute("id")) index[group.attribute("id").value()] = group;
    return group;
}

void Shade(pugi::xml_node body, double scale, ElementIndex& index) {
    const pugi::xml_node shape = body.first_child();
    if (!shape) throw std::runtime_error("a body has no shape");
    const std::string fill = Inherited(shape, "fill");
    // The fallback runs only when the value is missing or empty, so a gradient fill never reaches
    // ParseColor if data-shadow and data-rim are both set.
    const auto setting = [&](const char* name, auto fallback) {
        const std::string value = Inherited(shape, name);
        return value.empty() ? std::string(fallback()) : value;
    };
    const std::string shadow = setting("data-shadow", [&] { return ShadowOf(fill); });
    const std::string rim = setting("data-rim", [&] { return RimOf(fill); });
    const std::string ink = setting("data-ink", [] { return kInk; });

    // Small shapes get thinner lines and shallower shadows, or nothing of their colour would be left.
    const Box size = Drawing(shape, index).Measure();
    const double thickness = std::min(size.width, size.height) / scale;
    // At scale 1, a shape 10 thick gets a line of 2, and one 40 thick is held at 3.
    const double line = scale * std::clamp(1.3 + thickness * 0.07, 1.5, 3.0);
    const double inkWidth = shape.attribute("stroke-width").as_double(body.attribute("stroke-width").as_double(line));
    const double depth = std::stod(setting("data-depth", [] { return "1"; }));
    const double dx = depth * std::min(size.width * 0.09 + line * 0.7, 11 * scale);
    const double dy = depth * std::min(size.height * 0.05 + line * 0.6, 8 * scale);

    // Taken before anything is appended, or the clip and the layers would count as details.
    std::vector<pugi::xml_node> details(std::next(body.begin()), body.end());
    pugi::xml_node clip = body.append_child("clipPath");
    const std::string clipId = fmt::format("body-clip-{}", index.size());
    SetAttribute(clip, "id", clipId);
    pugi::xml_node clipShape = clip.append_copy(shape);
    clipShape.remove_attribute("id");
    // Clipping ignores fill-rule, so without this the holes of an evenodd shape would fill up.
    if (shape.attribute("fill-rule")) SetAttribute(clipShape, "clip-rule", shape.attribute("fill-rule").value());
    index[clipId] = clip;

    pugi::xml_node inside = body.append_child("g");
    SetAttribute(inside, "clip-path", fmt::format("url(#{})", clipId));
    AddCopy(inside, shape, shadow == "none" ? fill : shadow);
    if (shadow != "none") AddCopy(inside, shape, fill, dx, -dy);
    for (const pugi::xml_node detail : details) inside.append_move(detail);
    if (rim != "none" && thickness > 7) {
        // With line and ink both 2, the rim spans 0.4 to 2 inside a top edge, where the ink hides
        // the first 1; at a bottom edge it falls outside the clip.
        const double covered = ink == "none" ? 0 : inkWidth / 2;
        AddOutline(inside, shape, rim, line * 0.8, covered + line * 0.1);
    }
    // Drawn last and outside the clip, so that the outer half of the line survives.
    if (ink != "none") AddOutline(body, shape, ink, inkWidth, 0);
    // The plain shape stays, unseen, for whatever refers to it.
    body.append_child("defs").append_move(shape);
}

}  // namespace

void ShadeBodies(pugi::xml_node root, double scale, ElementIndex& index) {
    // The list is complete before the tree changes, so the groups and copies that Shade adds are
    // not visited.
    const std::vector<pugi::xml_node> elements = Descendants(root);
    for (pugi::xml_node element : elements | std::views::reverse) {
        if (std::string_view(element.attribute("class").value()) != "body") continue;
        element.remove_attribute("class");
        Shade(std::string_view(element.name()) == "g" ? element : Wrap(element, index), scale, index);
    }
}

}  // namespace zentrix::artbake
