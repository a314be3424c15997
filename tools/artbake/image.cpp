#include "image.h"

#include <algorithm>
#include <array>

namespace zentrix::artbake {

TexelRect Image::Ink() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? TexelRect{} : TexelRect{left, top, right - left + 1, bottom - top + 1};
}

Image Image::Crop(TexelRect area) const {
    Image result(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            result.At(x, y) = At(std::clamp(area.x + x, 0, width - 1), std::clamp(area.y + y, 0, height - 1));
        }
    }
    return result;
}

void Image::Paste(const Image& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) std::copy_n(&source.At(0, row), source.width, &At(x, y + row));
}

void Image::Bleed() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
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
    constexpr int kRun = 0xc0, kLongestRun = 62, kRgba = 0xff;
    std::string out = "qoif";
    const auto put = [&out](std::initializer_list<int> bytes) {
        for (const int byte : bytes) out.push_back(static_cast<char>(byte));
    };
    put({0, 0, width >> 8, width, 0, 0, height >> 8, height, 4, 0});

    std::array<Texel, 64> seen{};
    Texel previous{0, 0, 0, 255};
    int run = 0;
    for (const Texel& texel : texels) {
        const bool repeats = texel == previous;
        if (run > 0 && (!repeats || run == kLongestRun)) {
            put({kRun + run - 1});
            run = 0;
        }
        if (repeats) {
            ++run;
            continue;
        }
        const int slot = (texel.r * 3 + texel.g * 5 + texel.b * 7 + texel.a * 11) % 64;
        Texel& remembered = seen[static_cast<std::size_t>(slot)];
        if (remembered == texel) {
            put({slot});
        } else {
            put({kRgba, texel.r, texel.g, texel.b, texel.a});
        }
        remembered = previous = texel;
    }
    if (run > 0) put({kRun + run - 1});
    put({0, 0, 0, 0, 0, 0, 0, 1});
    return out;
}

}  // namespace zentrix::artbake
