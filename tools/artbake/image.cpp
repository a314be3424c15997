/*
 * Does the texel work behind the atlas pages: finding the visible area, cropping, pasting, halving
 * and encoding. Alpha is straight, so averages weigh each colour by its alpha, and transparent
 * texels still carry a colour for filtering to pick up. Silhouette builds on Halved, which ends
 * with Bleed. Crop alone accepts coordinates outside the image.
 */
#include "image.h"

#include <fmt/core.h>
#include <qoi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace zentrix::artbake {

TexelRect Image::Ink() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows are visited from the top down, so the latest row with ink is also the lowest.
            bottom = y;
        }
    }
    // `right` is still -1 only if no texel had any alpha. Ink in columns 3 to 5 gives a width of 5
    // - 3 + 1 = 3.
    return right < 0 ? TexelRect{} : TexelRect{left, top, right - left + 1, bottom - top + 1};
}

Image Image::Crop(TexelRect area) const {
    Image result(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // With area.x = -2, the first two columns both repeat column 0. There must be at least
            // one texel to repeat.
            result.At(x, y) = At(std::clamp(area.x + x, 0, width - 1), std::clamp(area.y + y, 0, height - 1));
        }
    }
    return result;
}

void Image::Paste(const Image& source, int x, int y) {
    // Copies over what is there, alpha included, without blending; the source must lie wholly
    // inside this image.
    for (int row = 0; row < source.height; ++row) std::copy_n(&source.At(0, row), source.width, &At(x, y + row));
}

void Image::Bleed() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Filled texels keep alpha 0, so they are never a source for later ones, and colour
            // spreads by one texel even though the work is done in place.
            if (At(x, y).a != 0) continue;
            Texel strongest;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                    if (At(column, row).a > strongest.a) strongest = At(column, row);
                }
            }
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

Image Image::Halved() const {
    // An odd last column or row is dropped: a width of 5 gives 2.
    Image result(width / 2, height / 2);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (const Texel& texel :
                 {At(2 * x, 2 * y), At(2 * x + 1, 2 * y), At(2 * x, 2 * y + 1), At(2 * x + 1, 2 * y + 1)}) {
                r += texel.r * texel.a;
                g += texel.g * texel.a;
                b += texel.b * texel.a;
                a += texel.a;
            }
            const auto share = [](int sum, int parts) { return static_cast<std::uint8_t>(sum / parts); };
            // One opaque red texel among three clear ones gives full red at alpha 255 / 4 = 63.
            // Four clear ones are left at zero, which avoids dividing by zero, and Bleed colours
            // them afterwards.
            if (a > 0) result.At(x, y) = {share(r, a), share(g, a), share(b, a), share(a, 4)};
        }
    }
    result.Bleed();
    return result;
}

Image Image::Silhouette() const {
    Image result = Halved();
    for (Texel& texel : result.texels) texel = {255, 255, 255, texel.a};
    return result;
}

std::string Image::EncodeQoi() const {
    static_assert(sizeof(Texel) == 4, "the encoder takes the texels as they lie");
    const qoi_desc description{.width = static_cast<unsigned>(width),
                               .height = static_cast<unsigned>(height),
                               .channels = 4,
                               .colorspace = QOI_SRGB};
    int size = 0;
    // The encoder allocates its result with malloc, hence the free; it gives null for an image
    // without texels.
    const std::unique_ptr<char, decltype(&std::free)> bytes(
        static_cast<char*>(qoi_encode(texels.data(), &description, &size)), &std::free);
    if (!bytes) throw std::runtime_error(fmt::format("cannot encode an image of {} x {}", width, height));
    return {bytes.get(), static_cast<std::size_t>(size)};
}

}  // namespace zentrix::artbake
