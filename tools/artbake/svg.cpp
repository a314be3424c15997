/*
 * Cuts single elements out of an SVG sheet and renders them with librsvg and cairo. A Drawing
 * copies one element into a document of its own, and whatever that refers to, directly or through
 * other references, into its defs. InheritFrom then adds what the element would have got from its
 * sheet, so it belongs before Measure and Render. Both of these serialise the document afresh, so
 * changes made between calls take effect.
 */
#include "svg.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace zentrix::artbake {
namespace {

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes ownership of the error: the message is copied before the error that holds it is freed.
void ThrowIfFailed(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

SvgHandle Open(const pugi::xml_document& document) {
    std::ostringstream stream;
    // Raw format adds no indentation, which could show up as spaces within text elements.
    document.save(stream, "", pugi::format_raw);
    const std::string text = stream.str();
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    // Throws before the handle is wrapped, as a failed load yields none.
    ThrowIfFailed(error);
    return {handle, g_object_unref};
}

/// The id that an attribute refers to, or nothing.
std::string ReferencedId(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
        return std::string(value.substr(1));
    // In "url(#glow)" the prefix takes 5 characters and the bracket is at 9, which leaves 4:
    // "glow". One attribute yields at most one id.
    const std::size_t start = value.find("url(#");
    if (start == std::string_view::npos) return {};
    return std::string(value.substr(start + 5, value.find(')', start) - start - 5));
}

void Collect(pugi::xml_node parent, std::vector<pugi::xml_node>& elements) {
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element) continue;
        elements.push_back(child);
        Collect(child, elements);
    }
}

// Cairo stores colour multiplied by alpha, with alpha in the top byte. Half the alpha is added so
// that the division rounds: a channel of 64 at alpha 128 gives (16320 + 64) / 128 = 128. Clear
// pixels return early, as they would divide by zero.
Texel Unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(255U, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

std::vector<pugi::xml_node> Descendants(pugi::xml_node root) {
    std::vector<pugi::xml_node> elements;
    Collect(root, elements);
    return elements;
}

// Appending alone would leave two attributes of one name, which is not valid XML. The attribute
// moves to the end, so do not call this on an element while looping over its attributes.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

Drawing::Drawing(pugi::xml_node element, const ElementIndex& index)
    : root_(document_.append_child("svg")), defs_(root_.append_child("defs")) {
    // The copied element leaves its sheet's namespace declarations behind, and xlink:href needs
    // its prefix declared.
    SetAttribute(root_, "xmlns", "http://www.w3.org/2000/svg");
    SetAttribute(root_, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    SetAttribute(root_, "stroke-linejoin", "round");
    SetAttribute(root_, "stroke-linecap", "round");
    root_.append_copy(element);
    std::vector<std::string> added;
    AddReferences(element, index, added);
}

void Drawing::AddReferences(pugi::xml_node element, const ElementIndex& index, std::vector<std::string>& added) {
    std::vector<pugi::xml_node> elements = Descendants(element);
    elements.push_back(element);
    for (const pugi::xml_node user : elements) {
        for (const pugi::xml_attribute attribute : user.attributes()) {
            const std::string id = ReferencedId(attribute);
            if (id.empty() || std::ranges::find(added, id) != added.end()) continue;
            const auto found = index.find(id);
            if (found == index.end()) throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
            // Noted before the descent, so that two elements referring to each other do not
            // recurse for ever, and an element used twice is copied once.
            added.push_back(id);
            defs_.append_copy(found->second);
            AddReferences(found->second, index, added);
        }
    }
}

void Drawing::InheritFrom(pugi::xml_node sheet) {
    for (const pugi::xml_attribute attribute : sheet.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("stroke") || name.starts_with("fill") || name.starts_with("font") || name == "color") {
            // May replace the round joins and caps set by the constructor.
            SetAttribute(root_, attribute.name(), attribute.value());
        }
    }
    for (const pugi::xml_node parent : {sheet, sheet.child("defs")}) {
        for (const pugi::xml_node style : parent.children("style")) defs_.append_copy(style);
    }
}

Box Drawing::Measure() {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{}, outline{};
    GError* error = nullptr;
    // A viewBox left by an earlier Render would scale the extent into the viewport of one unit;
    // without it, the result is in the drawing's own units.
    root_.remove_attribute("viewBox");
    rsvg_handle_get_geometry_for_layer(Open(document_).get(), nullptr, &viewport, &ink, &outline, &error);
    ThrowIfFailed(error);
    // Falls back on the second rectangle where the ink has no width.
    const RsvgRectangle& extent = ink.width > 0 ? ink : outline;
    return {extent.x, extent.y, extent.width, extent.height};
}

Image Drawing::Render(const Box& view, int width, int height) {
    SetAttribute(root_, "viewBox", fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height));
    // The sides are rounded to whole texels one by one, so the proportions can differ a little: 10
    // by 3 units at 1.5 texels become 15 by 5. With "none" the view still fills the picture, where
    // a uniform fit would leave a strip.
    SetAttribute(root_, "preserveAspectRatio", "none");
    const SvgHandle handle = Open(document_);

    // Starts out transparent. Cairo draws straight into this memory, so it must outlive the
    // surface.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Both are released before the error check, so that a throw leaks neither, and before the
    // pixels are read, so that the drawing is complete.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    ThrowIfFailed(error);

    Image image(width, height);
    std::ranges::transform(pixels, image.texels.begin(), Unpremultiply);
    return image;
}

}  // namespace zentrix::artbake
