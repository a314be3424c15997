#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/service.h"
#include "engine/graphics/sprite.h"

namespace zentrix {

class Renderer;
class Texture;
struct GlyphBitmap;

enum class Weight { Regular, Bold, Outline };

// Glyphs at the window's resolution, packed into shared pages so that texts batch.
class GlyphCache : public Service<GlyphCache> {
public:
    GlyphCache();
    ~GlyphCache();

    // Forgets everything after the window has changed its size. Call it while nothing is being drawn.
    void BeginFrame(const Renderer& renderer);
    // A white picture whose pivot is the pen on the baseline.
    const Sprite& Find(Renderer& renderer, char32_t code, float size, Weight weight);

private:
    Sprite Pack(Renderer& renderer, const GlyphBitmap& bitmap);

    std::vector<std::unique_ptr<Texture>> pages_;
    std::unordered_map<std::uint64_t, Sprite> glyphs_;
    float pixelScale_ = 1;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace zentrix
