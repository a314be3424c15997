#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zentrix::artbake {

/// One texel with straight alpha.
struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Texel&) const = default;
};

struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Image {
    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), texels(static_cast<std::size_t>(columns) * rows) {}

    Texel& At(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
    const Texel& At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest rectangle that holds every texel that is not transparent; empty if there is none.
    TexelRect Ink() const;
    /// A copy of `area`. Where that reaches beyond the image, the image's edge is repeated.
    Image Crop(TexelRect area) const;
    void Paste(const Image& source, int x, int y);
    /// Gives transparent texels the colour of their neighbours, so that filtering does not darken the edges.
    void Bleed();
    Image Halved() const;
    /// The same shapes in white, at half the resolution.
    Image Silhouette() const;
    /// The image as a QOI file, which loads several times faster than a PNG.
    std::string EncodeQoi() const;

    int width = 0;
    int height = 0;
    std::vector<Texel> texels;
};

}  // namespace zentrix::artbake
