/*
 * Turns sprites, polygons and rectangles in interface units into SDL geometry calls, holding them
 * back until it is known what later ones hide. The drawing methods end in DrawShapes, which takes
 * corners to pixels and picks the batch; DrawConvex then cuts large shapes to their page's ink,
 * and AddPiece sorts the pieces between opaque_ and batch_. Flush turns the open batches into
 * commands, and DrawCommands goes through these twice: backwards to drop or cut what is covered,
 * then forwards to load textures and draw. A frame runs from BeginFrame through the drawing to
 * EndFrame, then SaveScreenshot if wanted, then Present.
 */
#include "engine/graphics/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/graphics/page_file.h"
#include "engine/graphics/shape_cutting.h"
#include "engine/graphics/texture_shape.h"

namespace zentrix {
namespace {

using namespace shape_cutting;

// A request of 1 MiB or more that no free heap block can serve gets a mapping of its own, which
// goes back to the system when freed. A page of 512 by 512 texels, at 4 bytes each, just reaches
// it.
constexpr int kLargeBlockBytes = 1 << 20;
constexpr int kKeptHeapBytes = 16 << 20;

// Filtering blends two texels each way: with more than that to a pixel it skips some, and outlines break up.
constexpr float kMostTexelsPerPixel = 1.9f;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Rounds the edges and not the size, so that areas sharing an edge still meet. From 0 to 10.4 and
// from 10.4 to 20.8 become 0 to 10 and 10 to 21; a rounded size would end the second at 20. An
// inverted rectangle gets the size 0.
SDL_Rect ToPixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = round(rect.min.x), top = round(rect.min.y);
    return {left, top, std::max(0, round(rect.max.x) - left), std::max(0, round(rect.max.y) - top)};
}

// Clamps first, then rounds to the nearest by adding a half before the cast cuts off the fraction:
// 0.5 gives 127.5, then 128.
std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and it runs for every vertex.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

SDL_BlendMode ToSdl(Blend blend) {
    // In the order of the Blend enumerators, whose values index it. A new blend needs an entry
    // here and one in filled_.
    constexpr std::array kModes{SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_NONE};
    return kModes[static_cast<std::size_t>(blend)];
}

// Where a nine-sliced sprite is cut along one axis.
std::array<float, 4> Cuts(float from, float to, float firstBorder, float lastBorder) {
    // From 10 to 110 with borders of 20 and 30, the cuts are 10, 30, 80 and 110.
    return {from, from + firstBorder, to - lastBorder, to};
}

// Below this many pixels, cutting a shape to its ink saves less than it costs.
constexpr float kLeastCutArea = 2048;
// Of where the batch lies, this many rectangles are kept apart before they are taken together.
constexpr std::size_t kMostCovered = 32;

// What opaque boxes leave showing of a shape is drawn in a box more for every so many pixels of it, up to the most.
constexpr float kPixelsPerShownBox = 1024;
constexpr std::size_t kMostShownBoxes = 64;

}  // namespace

FrameFit FitFrame(Vec2 output) {
    // An output of size 0 counts as one pixel, which keeps the scale above zero for those who
    // divide by it.
    output = {std::max(output.x, 1.0f), std::max(output.y, 1.0f)};
    // The tighter axis decides, so the whole interface fits and the bars fall on the other axis.
    const float scale = std::min(output.x / kInterfaceSize.x, output.y / kInterfaceSize.y);
    // Whole pixels, rounded down: no backdrop would cover a last, partial column. A tiny window still shows one.
    const auto whole = [](Vec2 pixels) {
        // The 0.01 makes up for float error: a product of 1079.9999 that stands for 1080 must not
        // lose a row.
        return Vec2{std::max(std::floor(pixels.x + 0.01f), 1.0f), std::max(std::floor(pixels.y + 0.01f), 1.0f)};
    };
    const Vec2 size = whole(kInterfaceSize * scale);
    // Centred on whole pixels. Where an odd pixel is left over, it goes to the right or the
    // bottom: 1921 less 1920 puts the corner at 0.
    const Vec2 corner{std::floor((output.x - size.x) / 2 + 0.01f), std::floor((output.y - size.y) / 2 + 0.01f)};
    // Caps the scale so that neither side is drawn larger than kLargestFrame. With an interface of
    // 16 to 9, an output of 7680 by 4320 is drawn at 3840 by 2160 and shown at twice that size.
    const float drawnScale = std::min({scale, kLargestFrame.x / kInterfaceSize.x, kLargestFrame.y / kInterfaceSize.y});
    return {.viewport = {corner, corner + size},
            .drawn = drawnScale < scale ? whole(kInterfaceSize * drawnScale) : size,
            .pixelScale = drawnScale};
}

Renderer::Renderer(SDL_Window* window) {
    // Pages are decoded in large blocks that are freed at once. Left to itself, the allocator would keep that memory.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    // Fixing that threshold also fixes the one above which the top of the heap is handed back, at 128 KB. The driver's
    // buffers for each frame would then be handed back and faulted in again every frame.
    mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);
    // SDL reads this hint when it creates the renderer, so it has to be set before.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    target_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!target_) throw std::runtime_error(fmt::format("cannot draw in the window: {}", SDL_GetError()));
    FitView();
}

// Evicting leaves each Texture with a null handle_ instead of one that dies with the renderer.
// Evict may still draw pending commands, so target_ has to go last.
Renderer::~Renderer() {
    while (!resident_.empty()) Evict(*resident_.back());
    UseFrame(std::nullopt);
    SDL_DestroyRenderer(target_);
}

void Renderer::FitView() {
    int width = 0, height = 0;
    // If the call fails, both sizes stay 0 and FitFrame makes one pixel of them.
    SDL_GetRendererOutputSize(target_, &width, &height);
    const FrameFit fit = FitFrame({static_cast<float>(width), static_cast<float>(height)});
    viewport_ = fit.viewport;
    letterboxed_ = viewport_ != Rect{{}, {static_cast<float>(width), static_cast<float>(height)}};
    pixelScale_ = fit.pixelScale;
    // Both sizes are whole pixels, so comparing them exactly is enough: they differ only where
    // FitFrame has capped the scale.
    const bool scaledUp = fit.drawn != viewport_.Size();
    UseFrame(scaledUp ? std::optional(fit.drawn) : std::nullopt);
    // Without a texture to draw into, all of the window's pixels are drawn after all.
    if (scaledUp && !frame_) pixelScale_ = viewport_.Width() / kInterfaceSize.x;
}

// Keeps the texture while the size stays the same. The size is noted even when creating the
// texture fails, so the failure is not repeated and logged every frame; hence the other methods
// ask for frame_, not frameSize_, to learn whether there is one.
void Renderer::UseFrame(std::optional<Vec2> size) {
    if (size == frameSize_) return;
    if (frame_) SDL_DestroyTexture(std::exchange(frame_, nullptr));
    frameSize_ = size;
    if (!size) return;
    frame_ = SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, static_cast<int>(size->x),
                               static_cast<int>(size->y));
    if (frame_) {
        SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
        // Present replaces the window's pixels with the frame's, whatever alpha the drawing has
        // left in them.
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    } else {
        Log::Warning("the frame is drawn at the window's full size: {}", SDL_GetError());
    }
}

void Renderer::BeginFrame() {
    // Comes first: the target, the viewport and the scale of all later drawing follow from it.
    FitView();
    view_ = {};
    drawCalls_ = 0;
    filled_ = {};
    // Only the count is reset. The commands keep their vectors, so that a later frame can fill
    // them without allocating.
    commandCount_ = 0;
    SetClip(std::nullopt);
    // Changing the target also changes SDL's viewport, so the viewport is set after it. A null
    // frame_ means the window itself.
    SDL_SetRenderTarget(target_, frame_);
    // The clear is put off until DrawCommands knows whether opaque boxes make it needless.
    uncleared_ = true;
    const SDL_Rect viewport = ToPixels(frame_ ? Rect{{}, *frameSize_} : viewport_);
    SDL_RenderSetViewport(target_, &viewport);
    // The driver sizes its buffer when it is first drawn in after a frame is shown. A black pixel in the corner has it
    // take the size just fitted; what is drawn later covers or clears that pixel.
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_RenderDrawPoint(target_, 0, 0);
    // With batching the point would only be queued; this has it drawn now.
    SDL_RenderFlush(target_);
}

// DrawCommands sees only what has been sent, so the open batches are flushed first. It also runs
// for a frame without any drawing, which still gets cleared.
void Renderer::EndFrame() {
    Flush();
    DrawCommands();
}

void Renderer::Present() {
    if (frame_) {
        SDL_SetRenderTarget(target_, nullptr);
        // The copy below is placed in the window's pixels, so the viewport must be the whole
        // window and no clip may be left.
        SDL_RenderSetViewport(target_, nullptr);
        SDL_RenderSetClipRect(target_, nullptr);
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
        const SDL_Rect viewport = ToPixels(viewport_);
        SDL_RenderCopy(target_, frame_, nullptr, &viewport);
    }
    // With no screen to wait for, frames would only queue up. Asking for a pixel has this one drawn.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        const SDL_Rect corner{0, 0, 1, 1};
        Texel pixel;
        SDL_RenderReadPixels(target_, &corner, SDL_PIXELFORMAT_RGBA32, pixel.data(), sizeof pixel);
    }
    SDL_RenderPresent(target_);
}

// Reads the current render target, which Present switches to the window, so it belongs between
// EndFrame and Present.
void Renderer::SaveScreenshot(const std::string& file) const {
    const SDL_Rect size = ToPixels(frame_ ? Rect{{}, *frameSize_} : viewport_);
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 24, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    // Without a rectangle, SDL reads the current viewport, which BeginFrame gave this same size.
    // Each step runs only if the one before it succeeded, so the error reported is that of the
    // step that failed.
    if (!picture ||
        SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0 ||
        IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot save {}: {}", file, SDL_GetError()));
    }
}

Rect Renderer::DrawnArea() const {
    return {{}, frame_ ? *frameSize_ : viewport_.Size()};
}

// DrawCommands adds up pixels, which are divided here by those of the view: 4,147,200 blended
// pixels on 1920 by 1080 give 2. What is hidden and left out does not count.
std::array<double, 3> Renderer::Filled() const {
    const Vec2 drawn = DrawnArea().Size();
    const double view = std::max(drawn.x * drawn.y, 1.0f);
    return {filled_[0] / view, filled_[1] / view, filled_[2] / view};
}

void Renderer::SetClip(std::optional<Rect> clip) {
    if (clip == clip_) return;
    // Send stamps the current clip on each command, so what was drawn under the old clip has to be
    // sent before the new one is set.
    Flush();
    clip_ = clip;
}

Vec2 Renderer::WindowToInterface(Vec2 point) const {
    // On a dense display the window counts in larger units than pixels.
    int windowWidth = 0, outputWidth = 0;
    SDL_GetWindowSize(SDL_RenderGetWindow(target_), &windowWidth, nullptr);
    SDL_GetRendererOutputSize(target_, &outputWidth, nullptr);
    // Both axes use the density measured across the width.
    const float density = windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1;
    const float shown = frame_ ? viewport_.Width() / frameSize_->x : 1;
    // pixelScale_ counts drawn pixels, and `shown` takes those to the window's. With a density of
    // 2, a viewport from (100, 0), a scale of 1.5 and no frame texture, (200, 60) becomes (400 -
    // 100, 120) / 1.5 = (200, 80). Points on the bars are not clamped and fall outside the
    // interface.
    return (point * density - viewport_.min) / (pixelScale_ * shown);
}

void Renderer::DrawSprite(const Sprite& sprite, const Affine& place, const Paint& paint) {
    DrawStretched(sprite, sprite.box, place, paint);
}

void Renderer::DrawStretched(const Sprite& sprite, const Rect& area, const Affine& place, const Paint& paint) {
    // A flash needs the texture's white twin, so a flashing sprite is drawn from its page even if
    // it has plain shapes.
    if (sprite.plain && paint.flash <= 0) return DrawPlain(*sprite.plain, sprite.box, area, place, paint);
    DrawPart(Source(sprite, paint), area, sprite.uv, place, paint);
}

// Takes each corner from the box to the area before placing it. With a box from -10 to 10 and an
// area from 0 to 40 the stretch is 2, and a corner at 5 lands at (5 + 10) * 2 = 30. The box must
// not be empty, as its size is divided by.
void Renderer::DrawPlain(const PlainShapes& plain, const Rect& box, const Rect& area, const Affine& place,
                         const Paint& paint) {
    const Vec2 stretch{area.Width() / box.Width(), area.Height() / box.Height()};
    plain.ForEachShape([&](std::span<const PlainShapes::Corner> shape) {
        // The buffer can be shared by all shapes, because DrawPolygon copies the vertices into the
        // batches before it returns.
        plainCorners_.clear();
        for (const auto& [position, color] : shape)
            plainCorners_.push_back({place.Apply(area.min + (position - box.min) * stretch), {}, color});
        DrawPolygon(nullptr, plainCorners_, paint);
    });
}

void Renderer::DrawSliced(const Sprite& sprite, const Rect& area, const Affine& place, const Paint& paint) {
    // Such a sprite has no borders.
    if (sprite.plain && paint.flash <= 0) return DrawStretched(sprite, area, place, paint);
    const auto [left, top, right, bottom] = sprite.slice;
    // Borders of 20 and 20 in an area 30 wide are scaled by 0.75 to 15 each, which leaves no
    // middle. Without borders the factor stays 1 and nothing is divided by zero.
    const Vec2 fit{left + right > 0 ? Clamp01(area.Width() / (left + right)) : 1,
                   top + bottom > 0 ? Clamp01(area.Height() / (top + bottom)) : 1};
    const Vec2 texel{sprite.uv.Width() / sprite.box.Width(), sprite.uv.Height() / sprite.box.Height()};
    const auto x = Cuts(area.min.x, area.max.x, left * fit.x, right * fit.x);
    const auto y = Cuts(area.min.y, area.max.y, top * fit.y, bottom * fit.y);
    // The texture is cut at the full borders, without `fit`: a border that shrinks shows all of
    // its texels, only smaller.
    const auto u = Cuts(sprite.uv.min.x, sprite.uv.max.x, left * texel.x, right * texel.x);
    const auto v = Cuts(sprite.uv.min.y, sprite.uv.max.y, top * texel.y, bottom * texel.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Leaves out cells without an area, such as those of a missing border or of a middle
            // that the borders have used up.
            if (x[column + 1] <= x[column] || y[row + 1] <= y[row]) continue;
            DrawPart(Source(sprite, paint), {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                     {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, place, paint);
        }
    }
}

// Without a texture, a white sprite can share a batch with filled rectangles.
Texture* Renderer::Source(const Sprite& sprite, const Paint& paint) {
    // A white sprite still needs its texture for the white of a flash.
    return sprite.white && paint.flash <= 0 ? nullptr : sprite.texture;
}

void Renderer::FillRect(const Rect& area, Color color, const Affine& place) {
    DrawPart(nullptr, area, {}, place, {.tint = color});
}

void Renderer::DrawPart(Texture* texture, const Rect& area, const Rect& uv, const Affine& place, const Paint& paint) {
    if (texture && texture->half_) {
        const Vec2 from = view_.Apply(place.Apply(area.min)), to = view_.Apply(place.Apply(area.max));
        // Compares diagonals. A part of 300 by 400 texels measures 500: drawn 250 pixels long it
        // is over 1.9 * 250 = 475 and takes the half-size texture, but at 270 pixels the limit is
        // 513 and it keeps the full one. The uv serves for both.
        const Vec2 texels = uv.Size() * Vec2{static_cast<float>(texture->width_), static_cast<float>(texture->height_)};
        if (texels.Length() > kMostTexelsPerPixel * pixelScale_ * (to - from).Length()) texture = texture->half_;
    }
    DrawQuad(texture,
             {Vertex{place.Apply(area.min), uv.min},
              {place.Apply({area.max.x, area.min.y}), {uv.max.x, uv.min.y}},
              {place.Apply(area.max), uv.max},
              {place.Apply({area.min.x, area.max.y}), {uv.min.x, uv.max.y}}},
             paint);
}

void Renderer::DrawQuad(Texture* texture, const std::array<Vertex, 4>& corners, const Paint& paint) {
    DrawShapes(texture, corners, 4, paint);
}

void Renderer::DrawTriangles(Texture* texture, std::span<const Vertex> vertices, const Paint& paint) {
    DrawShapes(texture, vertices, 3, paint);
}

void Renderer::DrawPolygon(Texture* texture, std::span<const Vertex> corners, const Paint& paint) {
    if (corners.size() <= kMostCorners) return DrawShapes(texture, corners, corners.size(), paint);
    // A fan around the first corner, which only works because the polygon is convex: nine corners
    // give seven triangles.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        DrawShapes(texture, std::array{corners[0], corners[i], corners[i + 1]}, 3, paint);
    }
}

void Renderer::DrawShapes(Texture* texture, std::span<const Vertex> vertices, std::size_t corners, const Paint& paint) {
    if (paint.tint.a <= 0) return;
    // Null without a flash, so that flash_.texture also tells DrawConvex whether the current shape
    // flashes.
    Texture* twin = paint.flash > 0 && texture ? texture->whiteTwin_ : nullptr;
    // A batch holds one texture, one blend and one twin. The old one is sent before these change,
    // since Send copies them into the command.
    if (texture != batch_.texture || paint.blend != batch_.blend || twin != flash_.texture) {
        Flush();
        batch_.texture = opaque_.texture = texture;
        batch_.blend = paint.blend;
        flash_.texture = twin;
    }
    std::array<Vertex, kMostCorners> placed;
    // Vertices left over at the end that do not fill a shape are ignored: seven of them, three to
    // a shape, make two triangles.
    for (std::size_t first = 0; first + corners <= vertices.size(); first += corners) {
        for (std::size_t i = 0; i < corners; ++i) {
            const Vertex& vertex = vertices[first + i];
            // From here on, positions are in pixels of what is drawn into, and the tint is part of
            // the colours.
            placed[i] = {view_.Apply(vertex.position) * pixelScale_, vertex.uv, vertex.color * paint.tint};
        }
        DrawConvex(std::span(placed).first(corners), paint);
    }
}

void Renderer::DrawConvex(std::span<const Vertex> corners, const Paint& paint) {
    if (covered_.size() >= kMostCovered) {
        // One rectangle around them all also covers gaps between them. That can cause a needless
        // flush in AddPiece, but no overlap is missed.
        const Rect all = std::accumulate(covered_.begin(), covered_.end(), kNoArea, Union);
        covered_.assign(1, all);
    }
    // The entry for this shape, which AddPiece lets grow piece by piece.
    covered_.push_back(kNoArea);
    if (flash_.texture) {
        // A flashing shape is drawn whole and blended, followed by a white copy from the twin. A
        // corner with an alpha of 0.8 and a flash of 0.5 gets white at 0.4.
        AddPiece(corners, false);
        std::array<Vertex, kMostCorners> white;
        for (std::size_t i = 0; i < corners.size(); ++i)
            white[i] = {corners[i].position, corners[i].uv, Color{}.WithAlpha(corners[i].color.a * paint.flash)};
        AddTo(flash_, std::span(white).first(corners.size()), BoundsOf(corners));
        return;
    }
    // Filled with the colours alone, or with texels that are all opaque, a shape in opaque colours hides all under it.
    const bool canHide = paint.blend == Blend::Alpha && std::ranges::all_of(corners, [](const Vertex& corner) {
                             // Judged by the byte that is sent: 0.999 becomes 255 and passes, 0.99
                             // becomes 252 and does not.
                             return ToByte(corner.color.a) == 255;
                         });
    const Texture* texture = batch_.texture;
    // Shapes drawn with Blend::Opaque stay in batch_, as canHide asks for Blend::Alpha.
    // DrawCommands knows from the batch's blend that they hide what is below.
    if (!texture) return AddPiece(corners, canHide);
    const TextureShape* shape = texture->shape_;
    if (!shape || AreaOf(corners) < kLeastCutArea) return AddPiece(corners, false);

    // Each part gives a piece of its own, so a sprite with a solid middle and soft edges can send
    // the middle to opaque_ and blend only the rest.
    if (const std::optional<BoxCutter> cutter = BoxCutter::Of(corners)) {
        shape->ForEachPart(cutter->Uv(), [&](const TextureShape::Part& part) {
            if (const auto piece = cutter->Piece(part.uv)) AddPiece(*piece, canHide && part.opaque);
        });
        return;
    }
    // A swaying sprite keeps its rows level: it is cut into bands, each into its runs of ink, triangle by triangle as
    // it is drawn. Any other shape is drawn whole.
    std::optional<RowHeights> heights = RowHeights::Of(corners);
    Rect uv = {corners[0].uv, corners[0].uv};
    for (const Vertex& corner : corners) uv = uv.Including(corner.uv);
    bands_.clear();
    bool inOpaque = false;
    shape->ForEachPart(uv, [&](const TextureShape::Part& part) {
        bands_.push_back(part.uv);
        // Each part overwrites this, so it means something only where there is a single one, which
        // is checked below.
        inOpaque = part.opaque && Holds(part.uv, uv);
    });
    // No part of the page's shape lies under these corners, so there is nothing to draw.
    if (bands_.empty()) return;
    if (!heights || bands_.size() == 1) return AddPiece(corners, canHide && bands_.size() == 1 && inOpaque);
    MergeIntoBands(bands_);
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const std::array triangle{corners[0], corners[i], corners[i + 1]};
        const std::optional<TriangleCutter> cutter = TriangleCutter::Of(triangle);
        if (!cutter) {
            // A triangle that cannot be cut is drawn whole, which costs fill but looks the same.
            AddPiece(triangle, false);
            continue;
        }
        for (const Rect& band : bands_) {
            if (!Overlap(band, cutter->Uv())) continue;
            std::array<Vertex, TriangleCutter::kMostCorners> piece;
            const std::size_t count = cutter->Piece(band, piece);
            // With fewer than three corners left, the band only touches the triangle.
            if (count < 3) continue;
            // The height comes from the row alone, so the pieces of neighbouring triangles get the
            // same y along a band's edge and meet without a step.
            for (std::size_t k = 0; k < count; ++k) piece[k].position.y = heights->At(piece[k].uv.y);
            AddPiece(std::span(piece).first(count), false);
        }
    }
}

// Sorts a piece into opaque_, which is drawn first, or batch_. An opaque piece leaves covered_ as
// it is: opaque_ keeps its own order, and all of batch_ is drawn after it.
void Renderer::AddPiece(std::span<const Vertex> corners, bool opaque) {
    const Rect bounds = BoundsOf(corners);
    if (opaque) {
        // Drawn before the batch, so nothing of the batch may lie under it.
        const bool under = std::any_of(covered_.begin(), covered_.end() - 1,
                                       [&](const Rect& earlier) { return Overlap(earlier, bounds); });
        if (under) {
            Flush();
            // Flush has emptied covered_, but the current shape may have more pieces to come, and
            // these need a last entry to grow.
            covered_.push_back(kNoArea);
        }
    } else {
        covered_.back() = Union(covered_.back(), bounds);
    }
    AddTo(opaque ? opaque_ : batch_, corners, bounds);
}

void Renderer::AddTo(Batch& batch, std::span<const Vertex> corners, const Rect& bounds) {
    // A shape of n corners takes n - 2 triangles: 6 vertices for a quad, 18 for eight corners. It
    // needs at least three.
    batch.pieces.push_back({static_cast<std::uint32_t>(batch.vertices.size()),
                            static_cast<std::uint32_t>(3 * (corners.size() - 2)), bounds, IsBox(corners)});
    // A fan around the first corner. For a quad the order is 0, 1, 2, 0, 2, 3, which UncoverBox
    // relies on to find the corners again.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        for (const Vertex* corner : {&corners[0], &corners[i], &corners[i + 1]}) Append(batch, *corner);
    }
}

void Renderer::Append(Batch& batch, const Vertex& vertex) {
    // SDL refuses a whole batch for one texture coordinate that rounding has pushed out of range.
    batch.vertices.push_back(
        {vertex.position,
         {Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)},
         {ToByte(vertex.color.r), ToByte(vertex.color.g), ToByte(vertex.color.b), ToByte(vertex.color.a)}});
}

// The order here is the order of drawing: opaque pieces, then blended ones, then the white of
// flashes. Texture and blend stay set, so that the next shape can go on with them in a new batch.
void Renderer::Flush() {
    Send(opaque_);
    Send(batch_);
    Send(flash_);
    covered_.clear();
}

void Renderer::Send(Batch& batch) {
    if (batch.vertices.empty()) return;
    // Commands from earlier frames are used again, and the list grows only when a frame needs more
    // than there are.
    if (commandCount_ == commands_.size()) commands_.emplace_back();
    Command& command = commands_[commandCount_++];
    command.batch.texture = batch.texture;
    command.batch.blend = batch.blend;
    // Swapping hands over the vertices without a copy and gives the batch the command's old
    // vectors. Those still hold what was drawn before, hence the clearing.
    std::swap(command.batch.vertices, batch.vertices);
    std::swap(command.batch.pieces, batch.pieces);
    batch.vertices.clear();
    batch.pieces.clear();
    command.rest.clear();
    command.clip = clip_ ? std::optional(Rect{clip_->min * pixelScale_, clip_->max * pixelScale_}) : std::nullopt;
}

// Runs at the end of the frame, and earlier if FlushIfUsing needs a texture's drawings done. Each
// run starts with an empty cover, and finds hidden parts only among its own commands.
void Renderer::DrawCommands() {
    const auto commands = std::span(commands_).first(commandCount_);
    commandCount_ = 0;
    // From the front back: what opaque boxes drawn later cover is never seen.
    const Rect view = DrawnArea();
    cover_.Reset(view.Size());
    for (auto command = commands.rbegin(); command != commands.rend(); ++command) {
        const Rect clip = command->clip ? Intersection(*command->clip, view) : view;
        const bool hides = command->batch.blend == Blend::Opaque;
        for (auto piece = command->batch.pieces.rbegin(); piece != command->batch.pieces.rend(); ++piece) {
            const Rect seen = Intersection(piece->bounds, clip);
            // A count of 0 makes the second pass skip the piece.
            if (IsEmpty(seen) || !Uncover(*command, *piece, seen)) {
                piece->count = 0;
                continue;
            }
            // Added only after the piece itself was tested, or it would hide itself. Being
            // clipped, `seen` covers no more than what will really be drawn.
            if (hides && piece->isBox) cover_.Cover(seen);
        }
    }

    // What is drawn first in the frame clears it, unless opaque boxes cover all of it.
    if (std::exchange(uncleared_, false) && (!cover_.Full() || (!frame_ && letterboxed_))) {
        // SDL clears the whole target whatever the viewport, so this blackens the bars too; that
        // is why a letterboxed window is cleared even under a full cover. It happens once a frame,
        // as a second run must not wipe out the first.
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
    }

    // Follows the clip that SDL has, so that it is set only when it changes. Both start with none.
    std::optional<Rect> clip;
    SDL_RenderSetClipRect(target_, nullptr);
    for (Command& command : commands) {
        Batch& batch = command.batch;
        shown_.clear();
        for (const Piece& piece : batch.pieces) {
            // A cut piece counts from the start of `rest`, any other from the start of the batch's
            // vertices.
            const auto from = (piece.isCut ? command.rest : batch.vertices).begin() + piece.first;
            shown_.insert(shown_.end(), from, from + piece.count);
        }
        if (shown_.empty()) continue;
        if (command.clip != clip) {
            clip = command.clip;
            const SDL_Rect pixels = clip ? ToPixels(*clip) : SDL_Rect{};
            SDL_RenderSetClipRect(target_, clip ? &pixels : nullptr);
        }
        Texture* texture = batch.texture;
        // Loaded only now, so a page whose pieces are all hidden is not read for them.
        if (texture && !texture->handle_) Load(*texture);
        SDL_Texture* handle = texture ? texture->handle_ : nullptr;
        // The page could not be loaded. Its shapes are left out and the rest of the frame is
        // drawn.
        if (texture && !handle) continue;
        if (handle) {
            // SDL takes the blend from the texture where there is one, and from the renderer
            // otherwise.
            SDL_SetTextureBlendMode(handle, ToSdl(batch.blend));
        } else {
            SDL_SetRenderDrawBlendMode(target_, ToSdl(batch.blend));
        }
        const BatchVertex& first = shown_.front();
        constexpr int kStride = sizeof(BatchVertex);
        // Position, uv and colour lie side by side in each vertex, hence the one stride. Without
        // indices, every three vertices are a triangle.
        SDL_RenderGeometryRaw(target_, handle, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(shown_.size()), nullptr, 0, 0);
        ++drawCalls_;
        const Rect bounds = command.clip ? Intersection(*command.clip, DrawnArea()) : DrawnArea();
        double& filled = filled_[static_cast<std::size_t>(batch.blend)];
        for (std::size_t i = 0; i + 2 < shown_.size(); i += 3)
            filled += CoveredArea({shown_[i].position, shown_[i + 1].position, shown_[i + 2].position}, bounds);
    }
    // SDL keeps the clip between calls, so a leftover one would cut what is drawn next.
    SDL_RenderSetClipRect(target_, nullptr);
}

bool Renderer::Uncover(Command& command, Piece& piece, const Rect& seen) {
    if (!piece.isBox) return UncoverShape(command, piece, seen);
    // A box of 100 by 30 pixels may be cut into 2 boxes, as 3000 / 1024 is 2.9; one of 300 by 300
    // would get 87 but is held to 64.
    const std::size_t most = static_cast<std::size_t>(
        std::clamp(seen.Width() * seen.Height() / kPixelsPerShownBox, 1.0f, static_cast<float>(kMostShownBoxes)));
    // If this fails, the piece is drawn whole. That only costs fill, as the later boxes are drawn
    // over it anyway.
    if (!cover_.Uncovered(seen, most, shownBoxes_)) return true;
    if (shownBoxes_.empty()) return false;
    // Nothing of it is hidden, so its own vertices will do.
    if (shownBoxes_.size() == 1 && shownBoxes_[0] == seen) return true;
    const std::size_t start = command.rest.size();
    UncoverBox(command, piece);
    // Set only after UncoverBox, which still needs the old `first` to find the piece's vertices in
    // the batch.
    piece.first = static_cast<std::uint32_t>(start);
    piece.count = static_cast<std::uint32_t>(command.rest.size() - start);
    piece.isCut = true;
    return true;
}

void Renderer::UncoverBox(Command& command, const Piece& piece) {
    // The piece's corners, from its two triangles, and the values between them.
    const std::vector<BatchVertex>& vertices = command.batch.vertices;
    // In the order 0, 1, 2, 0, 2, 3 that AddTo leaves, the fourth corner comes sixth.
    std::array<BatchVertex, 4> corners{vertices[piece.first], vertices[piece.first + 1], vertices[piece.first + 2],
                                       vertices[piece.first + 5]};
    const Rect& whole = piece.bounds;
    const auto corner = [&](float x, float y) {
        // The positions can be compared exactly because the bounds were taken from these same
        // corners. The result is used unchecked, so this must be called only for a piece with
        // isBox set.
        return *std::ranges::find_if(corners, [&](const BatchVertex& vertex) { return vertex.position == Vec2{x, y}; });
    };
    const BatchVertex topLeft = corner(whole.min.x, whole.min.y), topRight = corner(whole.max.x, whole.min.y);
    const BatchVertex bottomLeft = corner(whole.min.x, whole.max.y), bottomRight = corner(whole.max.x, whole.max.y);
    const auto at = [&](float x, float y) {
        // In a box from 100 to 300, an x of 150 is 0.25 across; a uv that runs from 0.2 to 0.6 is
        // then 0.3 there.
        const float across = (x - whole.min.x) / whole.Width(), down = (y - whole.min.y) / whole.Height();
        // Along each side first, so that a value that only changes across is the same all the way down, and the
        // driver takes the two triangles for one rectangle.
        const auto mix = [&](float a, float b, float c, float d) {
            return std::lerp(std::lerp(a, b, across), std::lerp(c, d, across), down);
        };
        BatchVertex vertex{{x, y},
                           {mix(topLeft.uv.x, topRight.uv.x, bottomLeft.uv.x, bottomRight.uv.x),
                            mix(topLeft.uv.y, topRight.uv.y, bottomLeft.uv.y, bottomRight.uv.y)},
                           {}};
        for (std::size_t i = 0; i < vertex.color.size(); ++i) {
            vertex.color[i] = static_cast<std::uint8_t>(
                std::lround(mix(topLeft.color[i], topRight.color[i], bottomLeft.color[i], bottomRight.color[i])));
        }
        return vertex;
    };
    for (const Rect& box : shownBoxes_) {
        const std::array quad{at(box.min.x, box.min.y), at(box.max.x, box.min.y), at(box.max.x, box.max.y),
                              at(box.min.x, box.max.y)};
        for (const std::size_t index : {0, 1, 2, 0, 2, 3}) command.rest.push_back(quad[index]);
    }
}

bool Renderer::UncoverShape(Command& command, Piece& piece, const Rect& seen) {
    if (cover_.Hides(seen)) return false;
    // The test above has already settled a single triangle.
    if (piece.count == 3) return true;
    // Triangle by triangle, each left out only where all of it is hidden: a triangle cut along a line would no longer
    // meet its neighbours pixel for pixel.
    const std::size_t start = command.rest.size();
    // Kept triangles are copied into `rest`, a different vector, so this span stays valid while
    // that one grows.
    const auto vertices = std::span(command.batch.vertices).subspan(piece.first, piece.count);
    for (std::size_t first = 0; first < vertices.size(); first += 3) {
        const auto triangle = vertices.subspan(first, 3);
        Rect bounds = kNoArea;
        for (const BatchVertex& corner : triangle) bounds = bounds.Including(corner.position);
        // Tests the rectangle around the triangle, so one that is hidden itself may be kept if a
        // corner of its rectangle shows.
        if (!cover_.Hides(Intersection(bounds, seen)))
            command.rest.insert(command.rest.end(), triangle.begin(), triangle.end());
    }
    // All triangles are still there, so the copies are dropped and the piece keeps its place in
    // the batch.
    if (command.rest.size() - start == piece.count) {
        command.rest.resize(start);
        return true;
    }
    piece.first = static_cast<std::uint32_t>(start);
    piece.count = static_cast<std::uint32_t>(command.rest.size() - start);
    piece.isCut = true;
    return piece.count > 0;
}

void Renderer::FlushIfUsing(const Texture& texture) {
    const auto uses = [&texture](const Command& command) { return command.batch.texture == &texture; };
    // opaque_ needs no test, as it shares batch_'s texture. Commands past commandCount_ are
    // leftovers and do not count.
    if (batch_.texture == &texture || flash_.texture == &texture ||
        std::any_of(commands_.begin(), commands_.begin() + static_cast<std::ptrdiff_t>(commandCount_), uses)) {
        Flush();
        // Draws all the commands and not just those that use the texture, since the order of
        // drawing must be kept.
        DrawCommands();
    }
}

std::unique_ptr<Texture> Renderer::CreateTexture(int width, int height) {
    auto texture = std::make_unique<Texture>("", width, height);
    Upload(*texture, nullptr);
    return texture;
}

bool Renderer::Upload(Texture& texture, const void* texels) {
    texture.handle_ =
        SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width_, texture.height_);
    if (!texture.handle_) return false;
    SDL_SetTextureScaleMode(texture.handle_, SDL_ScaleModeLinear);
    resident_.push_back(&texture);
    // The contents of a new SDL texture are undefined, so without texels it is filled with zeros.
    // Otherwise this stays empty and allocates nothing.
    const std::vector<Texel> transparent(texels ? 0 : static_cast<std::size_t>(texture.width_) * texture.height_);
    return SDL_UpdateTexture(texture.handle_, nullptr, texels ? texels : transparent.data(), texture.width_ * 4) == 0;
}

void Renderer::Load(Texture& texture) {
    // A page that has failed once is not read or reported again.
    if (texture.unreadable_) return;
    const PageTexels page = ReadPage(texture.file_);
    // The size must match what the texture was declared with, because Upload reads the texels by
    // that width and height.
    texture.unreadable_ = !page.texels || page.width != texture.width_ || page.height != texture.height_ ||
                          !Upload(texture, page.texels.get());
    if (texture.unreadable_) Log::Fault(ContentError(fmt::format("{}: cannot be loaded", texture.file_)));
}

void Renderer::Evict(Texture& texture) {
    // Pending drawings need the handle, so they are done before it is destroyed.
    FlushIfUsing(texture);
    // With the handle null, DrawCommands loads the page again when it is next needed.
    SDL_DestroyTexture(std::exchange(texture.handle_, nullptr));
    std::erase(resident_, &texture);
}

}  // namespace zentrix
