/*
 * Bakes every top-level group with an id in an SVG sheet into a sprite. BakeSheet reads the shared
 * definitions and then the sheet into one id index, strips the groups' layout translations, and
 * lets ParallelFor fill one slot per group. BakeSprite copies a group into a stand-alone Drawing,
 * renders it in its given box or trimmed to its ink, and divides the measures by the sheet's
 * data-scale to get interface units. The index and the groups are handles into the two documents,
 * so those must outlive the baking.
 */
#include "sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include "files.h"
#include "parallel.h"
#include "shading.h"

namespace zentrix::artbake {
namespace {

// Texels to an interface unit, where neither the sprite nor its sheet sets data-density.
constexpr double kDefaultDensity = 1.5;
constexpr int kLargestSide = 4000;

// The returned node and the index entries point into `document`, which the caller must keep alive.
// An id may occur once in a file, but an element of a later file replaces one of the same id from
// an earlier file.
pugi::xml_node Parse(const std::filesystem::path& file, pugi::xml_document& document, ElementIndex& index) {
    const std::string text = ReadFile(file);
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
        throw std::runtime_error(
            fmt::format("line {} of {}: {}", line, file.filename().string(), result.description()));
    }
    const pugi::xml_node root = document.child("svg");
    std::set<std::string> ids;
    for (const pugi::xml_node element : Descendants(root)) {
        const std::string id = element.attribute("id").value();
        if (id.empty()) continue;
        if (!ids.insert(id).second) throw std::runtime_error(fmt::format("two elements have the id \"{}\"", id));
        index[id] = element;
    }
    ShadeBodies(root, root.attribute("data-scale").as_double(1), index);
    return root;
}

/// A sprite's leading translation only lays the sheet out for viewing.
void DropLayout(pugi::xml_node sprite) {
    const std::string transform = sprite.attribute("transform").value();
    if (!transform.starts_with("translate")) return;
    // "translate(40 0) rotate(5)" becomes "scale(1) rotate(5)". A bare translation leaves just
    // "scale(1)", the text that BakeSprite looks for under data-plain.
    SetAttribute(sprite, "transform", "scale(1)" + transform.substr(transform.find(')') + 1));
}

std::array<double, 4> FourNumbers(pugi::xml_attribute attribute) {
    std::array<double, 4> numbers{};
    std::istringstream stream(attribute.value());
    for (double& number : numbers) stream >> number;
    // Whitespace alone parts the numbers: after "1,2" the comma fails the next read. Reaching the
    // end of the text on the fourth number is no failure.
    if (!stream) throw std::runtime_error(fmt::format("{} needs four numbers", attribute.name()));
    return numbers;
}

Image Render(Drawing& drawing, const Box& view, double texelsPerUnit) {
    const int width = std::max(1, static_cast<int>(std::lround(view.width * texelsPerUnit)));
    const int height = std::max(1, static_cast<int>(std::lround(view.height * texelsPerUnit)));
    // This limit also ends the loop in RenderInk, whose margin would otherwise grow without bound.
    if (std::max(width, height) > kLargestSide) throw std::runtime_error("too large: lower its data-density");
    return drawing.Render(view, width, height);
}

/// Renders the drawing and trims it to its ink and one clear texel around that.
Image RenderInk(Drawing& drawing, double texelsPerUnit, Box& view) {
    const Box extent = drawing.Measure();
    const double texel = 1 / texelsPerUnit;
    // A blur reaches beyond the measured extent: the margin grows until no ink touches the edge.
    for (double margin = 3;; margin *= 4) {
        // The view starts on a whole texel and spans whole texels, so that Render's rounding
        // recovers the exact count. With texels of 0.5 and x at 10.3, floor gives 20, less a
        // margin of 3 is 17, so the view starts at 8.5. Flooring the start can leave the right
        // edge almost a texel short, which the margin makes up for.
        view = {(std::floor(extent.x / texel) - margin) * texel, (std::floor(extent.y / texel) - margin) * texel,
                (std::ceil(extent.width / texel) + 2 * margin) * texel,
                (std::ceil(extent.height / texel) + 2 * margin) * texel};
        const Image image = Render(drawing, view, texelsPerUnit);
        const TexelRect ink = image.Ink();
        if (ink.width == 0) throw std::runtime_error("draws nothing");
        if (ink.x == 0 || ink.y == 0 || ink.x + ink.width == image.width || ink.y + ink.height == image.height)
            continue;
        // The clear texel on each side exists, since no ink lies on the picture's border.
        const TexelRect kept{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
        view = {view.x + kept.x * texel, view.y + kept.y * texel, kept.width * texel, kept.height * texel};
        return image.Crop(kept);
    }
}

BakedSprite BakeSprite(pugi::xml_node group, const ElementIndex& index) {
    const pugi::xml_node sheet = group.parent();
    const double scale = sheet.attribute("data-scale").as_double(1);
    // With a scale of 2 and a density of 1.5, a box 40 SVG units wide renders at 0.75 texels a
    // unit: 30 texels for 20 interface units.
    const double density =
        group.attribute("data-density").as_double(sheet.attribute("data-density").as_double(kDefaultDensity));
    Drawing drawing(group, index);
    drawing.InheritFrom(sheet);

    BakedSprite sprite;
    sprite.id = group.attribute("id").value();
    Box view;
    if (const pugi::xml_attribute box = group.attribute("data-box")) {
        const auto [x, y, width, height] = FourNumbers(box);
        view = {x, y, width, height};
        sprite.image = Render(drawing, view, density / scale);
    } else {
        sprite.image = RenderInk(drawing, density / scale, view);
    }
    sprite.image.Bleed();
    sprite.bounds = {view.x / scale, view.y / scale, view.width / scale, view.height / scale};
    if (const pugi::xml_attribute slice = group.attribute("data-slice")) sprite.slice = FourNumbers(slice);
    for (double& border : sprite.slice) border /= scale;
    if (group.attribute("data-plain").as_bool()) {
        if (group.attribute("data-slice")) throw std::runtime_error("data-plain and data-slice do not go together");
        // DropLayout has run by now, so anything beyond "scale(1)" is a transform such as a
        // rotation.
        if (const std::string transform = group.attribute("transform").value(); transform != "scale(1)")
            throw std::runtime_error("data-plain needs a sprite without a transform of its own");
        // Its edges fade out as those of its picture do, filtered between texels.
        sprite.plain = PlainShapes(group, index, 1.5 * scale / density);
        for (PlainShape& shape : sprite.plain) {
            for (PlainCorner& corner : shape) corner = {corner.x / scale, corner.y / scale, corner.rgba};
        }
    }
    return sprite;
}

}  // namespace

std::vector<BakedSprite> BakeSheet(const std::filesystem::path& sheet, const std::filesystem::path& sharedDefs) try {
    pugi::xml_document shared, document;
    ElementIndex index;
    // The shared definitions go first, so that they are in the index when the sheet is parsed and
    // the sheet's own ids win.
    Parse(sharedDefs, shared, index);
    std::vector<pugi::xml_node> groups;
    for (const pugi::xml_node group : Parse(sheet, document, index).children("g")) {
        if (!group.attribute("id")) continue;
        DropLayout(group);
        groups.push_back(group);
    }

    std::vector<BakedSprite> sprites(groups.size());
    // The groups have been changed and the slots allocated before this; each call writes only its
    // own slot, which also keeps the sheet's order.
    ParallelFor(groups.size(), [&](std::size_t i) {
        try {
            sprites[i] = BakeSprite(groups[i], index);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("sprite \"{}\": {}", groups[i].attribute("id").value(), error.what()));
        }
    });
    return sprites;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", sheet.string(), error.what()));
}

}  // namespace zentrix::artbake
