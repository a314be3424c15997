#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/service.h"

namespace zentrix {

enum class Face { Heading, Body };

// The heading face is too narrow to read when small.
constexpr Face FaceFor(float size) {
    return size < 18 ? Face::Body : Face::Heading;
}

// Coverage from 0 to 1, row by row. `left` and `top` lead from the pen on the baseline to its first pixel, y down.
struct GlyphBitmap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<float> coverage;
};

// The two faces, each standing in for characters that the other lacks. Needs no window.
class Fonts : public Service<Fonts> {
public:
    Fonts();
    ~Fonts();

    bool Has(char32_t code);
    // In ems.
    float Advance(Face face, char32_t code);
    GlyphBitmap Rasterize(Face face, char32_t code, int pixels);

private:
    class Typeface;

    Typeface& Open(Face face);
    Typeface& Choose(Face face, char32_t code);

    std::array<std::unique_ptr<Typeface>, 2> faces_;
};

}  // namespace zentrix
