#pragma once

#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "image.h"

namespace zentrix::artbake {

/// A rectangle in SVG units, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// The elements that a reference may name, by id.
using ElementIndex = std::unordered_map<std::string, pugi::xml_node>;

/// Every element under `root`, in document order.
std::vector<pugi::xml_node> Descendants(pugi::xml_node root);

/// A stand-alone SVG document of one element and of everything that it refers to.
class Drawing {
public:
    /// Throws if a reference names nothing in `index`.
    Drawing(pugi::xml_node element, const ElementIndex& index);

    /// Takes over the sheet's styles and the attributes that its elements inherit.
    void InheritFrom(pugi::xml_node sheet);
    /// The outline's extent, strokes included. It may be a little large where clips cut it.
    Box Measure();
    Image Render(const Box& view, int width, int height);

private:
    void AddReferences(pugi::xml_node element, const ElementIndex& index, std::vector<std::string>& added);

    pugi::xml_document document_;
    pugi::xml_node root_;
    pugi::xml_node defs_;
};

/// Sets an attribute whether or not the element has it yet.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);

}  // namespace zentrix::artbake
