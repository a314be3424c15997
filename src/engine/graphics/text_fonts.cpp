/*
 * Opens the two font files when first needed and tells which characters they have, how wide those
 * are and what their pixels look like. Measuring and rasterizing both go through Choose, so a
 * character is measured in the font that draws it. Each face has one SDL_ttf font for both jobs,
 * which AtSize switches between sizes.
 */
#include "engine/graphics/text_fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/assets.h"

namespace zentrix {

class Fonts::Typeface {
public:
    explicit Typeface(const std::string& file) : font_(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont) {
        if (!font_) throw ContentError(file + ": " + TTF_GetError());
        // Hinting would make widths depend on the window's size.
        TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    }

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(font_.get(), code) != 0; }

    // Measured once for each character at a large size, then kept in ems: 128 of 256 pixels is
    // 0.5.
    float Advance(char32_t code) {
        const auto [entry, isNew] = advances_.try_emplace(code);
        if (isNew) {
            int advance = 0;
            TTF_GlyphMetrics32(AtSize(kMeasuringSize), code, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = static_cast<float>(advance) / kMeasuringSize;
        }
        return entry->second;
    }

    GlyphBitmap Rasterize(char32_t code, int pixels) {
        TTF_Font* font = AtSize(pixels);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
        // An empty bitmap stands for a glyph that could not be rendered.
        if (!surface) return {};

        // The surface is a whole line high, and grows where the glyph reaches left of the pen or above the line.
        int minX = 0;
        int maxY = 0;
        TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);
        GlyphBitmap bitmap{std::min(minX, 0), -std::max(maxY, TTF_FontAscent(font)), surface->w, surface->h};
        for (int y = 0; y < surface->h; ++y) {
            // The pitch is in bytes, hence the division by 4. The glyph is rendered in white, so
            // its shape is in the alpha alone, the top byte.
            const Uint32* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
            for (int x = 0; x < surface->w; ++x) bitmap.coverage.push_back(static_cast<float>(row[x] >> 24) / 255);
        }
        return bitmap;
    }

private:
    static constexpr int kMeasuringSize = 256;

    TTF_Font* AtSize(int pixels) {
        // Every use that depends on the size has to come through here, or `size_` would no longer
        // match the font.
        if (std::exchange(size_, pixels) != pixels) TTF_SetFontSize(font_.get(), pixels);
        return font_.get();
    }

    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_;
    std::unordered_map<char32_t, float> advances_;
    int size_ = kMeasuringSize;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // Fonts must be closed before the library quits, and members would be destroyed only after
    // this body.
    faces_ = {};
    TTF_Quit();
}

Fonts::Typeface& Fonts::Open(Face face) {
    std::unique_ptr<Typeface>& typeface = faces_[static_cast<std::size_t>(face)];
    if (!typeface) {
        const char* file = face == Face::Heading ? "/fonts/heading.ttf" : "/fonts/body.ttc";
        typeface = std::make_unique<Typeface>(Assets::ProgramDir() + file);
    }
    return *typeface;
}

Fonts::Typeface& Fonts::Choose(Face face, char32_t code) {
    Typeface& wanted = Open(face);
    // The other face is returned even if it lacks the character as well.
    return wanted.Has(code) ? wanted : Open(face == Face::Heading ? Face::Body : Face::Heading);
}

bool Fonts::Has(char32_t code) {
    // Choose may return a face without the character, so the result is asked once more. The answer
    // covers both faces.
    return Choose(Face::Heading, code).Has(code);
}

float Fonts::Advance(Face face, char32_t code) {
    return Choose(face, code).Advance(code);
}

GlyphBitmap Fonts::Rasterize(Face face, char32_t code, int pixels) {
    return Choose(face, code).Rasterize(code, pixels);
}

}  // namespace zentrix
