#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace zentrix {

// Reads a baked page a few rows at a time, so that loading it never needs a second copy of it in memory.
class QoiReader {
public:
    using Texel = std::array<std::uint8_t, 4>;

    // A file that is missing or of another kind has the size 0.
    explicit QoiReader(const std::string& file);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Decodes the next texels. False if the file has ended early.
    bool Read(std::span<Texel> texels);

private:
    std::uint8_t Byte();
    int Number();
    void Advance();

    std::filebuf file_;
    bool ended_ = false;
    int width_ = 0;
    int height_ = 0;
    Texel texel_{0, 0, 0, 255};
    int repeats_ = 0;
    std::array<Texel, 64> seen_{};
};

}  // namespace zentrix
