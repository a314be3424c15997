/*
 * Lays sprites out in rows on a page of fixed width and writes it as a PNG. The first pass only
 * places boxes, because the page's height is known once the last row is placed. The second pass
 * draws sprite i into box i, picture first and notes after it, so the pivot dot lies on top.
 */
#include "preview.h"

#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace zentrix::artbake {
namespace {

constexpr double kWidth = 1500, kGap = 14, kLabelHeight = 28, kLetterWidth = 7;

void DrawSprite(cairo_t* context, const BakedSprite& sprite, const Box& at) {
    std::vector<std::uint32_t> pixels;
    for (const Texel texel : sprite.image.texels) {
        // Cairo's ARGB32 holds colour already multiplied by alpha, so red 200 at alpha 128 is
        // stored as 100, and channel(255) gives the alpha itself.
        const auto channel = [&](std::uint32_t value) { return value * texel.a / 255; };
        pixels.push_back(channel(255) << 24 | channel(texel.r) << 16 | channel(texel.g) << 8 | channel(texel.b));
    }
    const int width = sprite.image.width, height = sprite.image.height;
    // The surface borrows `pixels` without copying, so the vector must neither grow nor go away
    // before the surface is destroyed.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_save(context);
    cairo_translate(context, at.x, at.y);
    cairo_scale(context, at.width / width, at.height / height);
    cairo_set_source_surface(context, surface, 0, 0);
    cairo_paint(context);
    cairo_restore(context);
    cairo_surface_destroy(surface);
}

void DrawNotes(cairo_t* context, const BakedSprite& sprite, const Box& at) {
    const Box& bounds = sprite.bounds;
    const double zoom = at.width / bounds.width;
    cairo_new_path(context);
    // The pivot is the origin of the sprite's units: with bounds.x at -20, a zoom of 2 and at.x at
    // 14, the dot is centred on 54.
    cairo_arc(context, at.x - bounds.x * zoom, at.y - bounds.y * zoom, 3, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(context, 1, 0, 0.5);
    cairo_fill_preserve(context);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_set_line_width(context, 1);
    cairo_stroke(context);
    cairo_move_to(context, at.x, at.y + at.height + 13);
    cairo_show_text(context, sprite.id.c_str());
    cairo_move_to(context, at.x, at.y + at.height + 26);
    cairo_show_text(context, fmt::format("{:.0f}x{:.0f}", bounds.width, bounds.height).c_str());
}

}  // namespace

void WritePreview(const std::vector<BakedSprite>& sprites, double zoom, const std::filesystem::path& file) {
    std::vector<Box> places;
    double x = kGap, y = kGap, bottom = kGap;
    for (const BakedSprite& sprite : sprites) {
        const double fit = std::min(zoom, (kWidth - 2 * kGap) / sprite.bounds.width);
        const double width = sprite.bounds.width * fit, height = sprite.bounds.height * fit;
        const double cell =
            std::max(width, kLetterWidth * static_cast<double>(std::max<std::size_t>(sprite.id.size(), 6)));
        // `bottom` already lies below the tallest cell so far, label and gap included, so the new
        // row clears the last one.
        if (x + cell > kWidth) {
            x = kGap;
            y = bottom;
        }
        places.push_back({x, y, width, height});
        x += cell + kGap;
        bottom = std::max(bottom, y + height + kLabelHeight + kGap);
    }

    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kWidth), static_cast<int>(bottom));
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, 0.38, 0.53, 0.58);
    cairo_paint(context);
    cairo_set_font_size(context, 12);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        DrawSprite(context, sprites[i], places[i]);
        DrawNotes(context, sprites[i], places[i]);
    }
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // Thrown only now, so that the context and surface are released on failure too.
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zentrix::artbake
