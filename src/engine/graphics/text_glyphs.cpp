/*
 * Makes glyph sprites on demand and keeps them until the pixel scale changes. On a miss, Find
 * rasterizes the glyph at the window's scale, Dilated thickens it for its weight, and Pack copies
 * it into a page, filling shelves from left to right and top to bottom. The sprites point into the
 * pages, so both are dropped together.
 */
#include "engine/graphics/text_glyphs.h"

#include <utility>

#include "engine/graphics/renderer.h"
#include "engine/graphics/text_fonts.h"

namespace zentrix {
namespace {

constexpr int kPageSize = 1024;

// How far each weight reaches beyond the plain glyph, in interface units.
float Reach(Weight weight, float size) {
    // Size 24 gives 0.7 + 2.28 = 2.98; the cap takes over at about 61.
    if (weight == Weight::Outline) return std::min(0.7f + size * 0.095f, 6.5f);
    return weight == Weight::Bold && FaceFor(size) == Face::Heading ? size * 0.016f : 0;
}

// Thickens a glyph by `radius` pixels, with round corners, and leaves an empty border for the texture filter.
GlyphBitmap Dilated(const GlyphBitmap& source, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    // A radius of 2.98 gives a reach of 3 and a pad of 4, so a glyph 10 wide becomes 18. A radius
    // of 0 just copies the glyph into a border of one pixel.
    const int pad = reach + 1;
    GlyphBitmap result{source.left - pad, source.top - pad, source.width + 2 * pad, source.height + 2 * pad};
    result.coverage.resize(static_cast<std::size_t>(result.width) * result.height);

    std::vector<std::pair<int, float>> brush;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const float gain = radius - std::sqrt(static_cast<float>(x * x + y * y));
            // A gain of -1 or less cannot lift even full coverage above 0.
            if (gain > -1) brush.emplace_back(y * result.width + x, gain);
        }
    }
    auto next = source.coverage.begin();
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const float coverage = *next++;
            if (coverage == 0) continue;
            float* center = result.coverage.data() + (y + pad) * result.width + x + pad;
            // The pad keeps the whole brush inside the result. Sums may pass 1 here; Pack clamps
            // them.
            for (const auto& [offset, gain] : brush) center[offset] = std::max(center[offset], coverage + gain);
        }
    }
    return result;
}

}  // namespace

// Defined here because destroying the pages needs the complete Texture type.
GlyphCache::GlyphCache() = default;
GlyphCache::~GlyphCache() = default;

void GlyphCache::BeginFrame(const Renderer& renderer) {
    if (renderer.PixelScale() == pixelScale_) return;
    pixelScale_ = renderer.PixelScale();
    // The shelf keeps its old position; Pack resets it on finding no page.
    glyphs_.clear();
    pages_.clear();
}

const Sprite& GlyphCache::Find(Renderer& renderer, char32_t code, float size, Weight weight) {
    // The code fills the low 32 bits, the weight the next two, and the size's whole part those
    // above.
    const std::uint64_t key = static_cast<std::uint64_t>(size) << 34 | static_cast<std::uint64_t>(weight) << 32 | code;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    const int pixels = std::max(1, static_cast<int>(std::lround(size * pixelScale_)));
    const GlyphBitmap plain = Fonts::Get().Rasterize(FaceFor(size), code, pixels);
    // Later insertions do not move a map's elements, so the reference holds until BeginFrame
    // clears the map.
    return glyphs_[key] = Pack(renderer, Dilated(plain, Reach(weight, size) * pixelScale_));
}

Sprite GlyphCache::Pack(Renderer& renderer, const GlyphBitmap& bitmap) {
    // At 1010, a glyph 20 wide would end at 1030, so it opens a new shelf below the tallest glyph
    // of this one.
    if (shelfX_ + bitmap.width > kPageSize) {
        shelfY_ += std::exchange(shelfHeight_, 0);
        shelfX_ = 0;
    }
    if (pages_.empty() || shelfY_ + bitmap.height > kPageSize) {
        // Earlier pages get no more glyphs but must stay, as sprites still point to them.
        pages_.push_back(renderer.CreateTexture(kPageSize, kPageSize));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }

    std::vector<std::uint8_t> rgba(bitmap.coverage.size() * 4, 255);
    for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) {
        rgba[i * 4 + 3] = static_cast<std::uint8_t>(Clamp01(bitmap.coverage[i]) * 255);
    }
    pages_.back()->Update(shelfX_, shelfY_, bitmap.width, bitmap.height, rgba.data());

    // Half of the empty border stays outside, so that no neighbour bleeds in.
    const auto inner = [&bitmap](int x, int y, float unit) {
        const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
        const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
        // Texture area and box lose the same half pixel on each side, so the glyph keeps its
        // scale.
        const Rect pixels = Rect{corner, corner + size}.Grown(-0.5f);
        return Rect{pixels.min / unit, pixels.max / unit};
    };
    const Sprite glyph{.texture = pages_.back().get(),
                       .uv = inner(shelfX_, shelfY_, kPageSize),
                       .box = inner(bitmap.left, bitmap.top, pixelScale_)};
    shelfX_ += bitmap.width;
    shelfHeight_ = std::max(shelfHeight_, bitmap.height);
    return glyph;
}

}  // namespace zentrix
