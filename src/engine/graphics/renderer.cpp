#include "engine/graphics/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/graphics/page_file.h"

namespace zentrix {
namespace {

constexpr int kLargeBlockBytes = 1 << 20;

// Filtering blends two texels each way: with more than that to a pixel it skips some, and outlines break up.
constexpr float kMostTexelsPerPixel = 1.9f;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SDL_Rect ToPixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = round(rect.min.x), top = round(rect.min.y);
    return {left, top, std::max(0, round(rect.max.x) - left), std::max(0, round(rect.max.y) - top)};
}

std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and it runs for every vertex.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

SDL_BlendMode ToSdl(Blend blend) {
    constexpr std::array kModes{SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_NONE};
    return kModes[static_cast<std::size_t>(blend)];
}

// Where a nine-sliced sprite is cut along one axis.
std::array<float, 4> Cuts(float from, float to, float firstBorder, float lastBorder) {
    return {from, from + firstBorder, to - lastBorder, to};
}

}  // namespace

FrameFit FitFrame(Vec2 output) {
    output = {std::max(output.x, 1.0f), std::max(output.y, 1.0f)};
    const float scale = std::min(output.x / kInterfaceSize.x, output.y / kInterfaceSize.y);
    // Whole pixels, rounded down: no backdrop would cover a last, partial column. A tiny window still shows one.
    const auto whole = [](Vec2 pixels) {
        return Vec2{std::max(std::floor(pixels.x + 0.01f), 1.0f), std::max(std::floor(pixels.y + 0.01f), 1.0f)};
    };
    const Vec2 size = whole(kInterfaceSize * scale);
    const Vec2 corner{std::floor((output.x - size.x) / 2 + 0.01f), std::floor((output.y - size.y) / 2 + 0.01f)};
    const float drawnScale = std::min({scale, kLargestFrame.x / kInterfaceSize.x, kLargestFrame.y / kInterfaceSize.y});
    return {.viewport = {corner, corner + size},
            .drawn = drawnScale < scale ? whole(kInterfaceSize * drawnScale) : size,
            .pixelScale = drawnScale};
}

Renderer::Renderer(SDL_Window* window) {
    // Pages are decoded in large blocks that are freed at once. Left to itself, the allocator would keep that memory.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    target_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!target_) throw std::runtime_error(fmt::format("cannot draw in the window: {}", SDL_GetError()));
    FitView();
}

Renderer::~Renderer() {
    while (!resident_.empty()) Evict(*resident_.back());
    UseFrame(std::nullopt);
    SDL_DestroyRenderer(target_);
}

void Renderer::FitView() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target_, &width, &height);
    const FrameFit fit = FitFrame({static_cast<float>(width), static_cast<float>(height)});
    viewport_ = fit.viewport;
    pixelScale_ = fit.pixelScale;
    const bool scaledUp = fit.drawn != viewport_.Size();
    UseFrame(scaledUp ? std::optional(fit.drawn) : std::nullopt);
    // Without a texture to draw into, all of the window's pixels are drawn after all.
    if (scaledUp && !frame_) pixelScale_ = viewport_.Width() / kInterfaceSize.x;
}

void Renderer::UseFrame(std::optional<Vec2> size) {
    if (size == frameSize_) return;
    if (frame_) SDL_DestroyTexture(std::exchange(frame_, nullptr));
    frameSize_ = size;
    if (!size) return;
    frame_ = SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, static_cast<int>(size->x),
                               static_cast<int>(size->y));
    if (frame_) {
        SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    } else {
        Log::Warning("the frame is drawn at the window's full size: {}", SDL_GetError());
    }
}

void Renderer::BeginFrame() {
    FitView();
    view_ = {};
    drawCalls_ = 0;
    SetClip(std::nullopt);
    SDL_SetRenderTarget(target_, frame_);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    const SDL_Rect viewport = ToPixels(frame_ ? Rect{{}, *frameSize_} : viewport_);
    SDL_RenderSetViewport(target_, &viewport);
    // The driver sizes its buffer when it is first drawn in after a frame is shown. Now, it takes the size just fitted.
    SDL_RenderFlush(target_);
}

void Renderer::EndFrame() {
    Flush();
}

void Renderer::Present() {
    if (frame_) {
        SDL_SetRenderTarget(target_, nullptr);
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

void Renderer::SaveScreenshot(const std::string& file) const {
    const SDL_Rect size = ToPixels(frame_ ? Rect{{}, *frameSize_} : viewport_);
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 24, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    if (!picture ||
        SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0 ||
        IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot save {}: {}", file, SDL_GetError()));
    }
}

void Renderer::SetClip(std::optional<Rect> clip) {
    if (clip == clip_) return;
    Flush();
    clip_ = clip;
    const SDL_Rect pixels = clip ? ToPixels({clip->min * pixelScale_, clip->max * pixelScale_}) : SDL_Rect{};
    SDL_RenderSetClipRect(target_, clip ? &pixels : nullptr);
}

Vec2 Renderer::WindowToInterface(Vec2 point) const {
    // On a dense display the window counts in larger units than pixels.
    int windowWidth = 0, outputWidth = 0;
    SDL_GetWindowSize(SDL_RenderGetWindow(target_), &windowWidth, nullptr);
    SDL_GetRendererOutputSize(target_, &outputWidth, nullptr);
    const float density = windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1;
    const float shown = frame_ ? viewport_.Width() / frameSize_->x : 1;
    return (point * density - viewport_.min) / (pixelScale_ * shown);
}

void Renderer::DrawSprite(const Sprite& sprite, const Affine& place, const Paint& paint) {
    DrawStretched(sprite, sprite.box, place, paint);
}

void Renderer::DrawStretched(const Sprite& sprite, const Rect& area, const Affine& place, const Paint& paint) {
    DrawPart(sprite.texture, area, sprite.uv, place, paint);
}

void Renderer::DrawSliced(const Sprite& sprite, const Rect& area, const Affine& place, const Paint& paint) {
    const auto [left, top, right, bottom] = sprite.slice;
    const Vec2 fit{left + right > 0 ? Clamp01(area.Width() / (left + right)) : 1,
                   top + bottom > 0 ? Clamp01(area.Height() / (top + bottom)) : 1};
    const Vec2 texel{sprite.uv.Width() / sprite.box.Width(), sprite.uv.Height() / sprite.box.Height()};
    const auto x = Cuts(area.min.x, area.max.x, left * fit.x, right * fit.x);
    const auto y = Cuts(area.min.y, area.max.y, top * fit.y, bottom * fit.y);
    const auto u = Cuts(sprite.uv.min.x, sprite.uv.max.x, left * texel.x, right * texel.x);
    const auto v = Cuts(sprite.uv.min.y, sprite.uv.max.y, top * texel.y, bottom * texel.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (x[column + 1] <= x[column] || y[row + 1] <= y[row]) continue;
            DrawPart(sprite.texture, {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                     {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, place, paint);
        }
    }
}

void Renderer::FillRect(const Rect& area, Color color, const Affine& place) {
    DrawPart(nullptr, area, {}, place, {.tint = color});
}

void Renderer::DrawPart(Texture* texture, const Rect& area, const Rect& uv, const Affine& place, const Paint& paint) {
    if (texture && texture->half_) {
        const Vec2 from = view_.Apply(place.Apply(area.min)), to = view_.Apply(place.Apply(area.max));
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
    DrawTriangles(texture, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]}, paint);
}

void Renderer::DrawTriangles(Texture* texture, std::span<const Vertex> vertices, const Paint& paint) {
    if (paint.tint.a <= 0) return;
    Texture* twin = paint.flash > 0 && texture ? texture->whiteTwin_ : nullptr;
    if (texture != batch_.texture || paint.blend != batch_.blend || twin != flash_.texture) {
        Flush();
        batch_.texture = texture;
        batch_.blend = paint.blend;
        flash_.texture = twin;
    }
    for (const Vertex& vertex : vertices) {
        const Color color = vertex.color * paint.tint;
        Append(batch_, vertex, color);
        if (twin) Append(flash_, vertex, Color{}.WithAlpha(color.a * paint.flash));
    }
}

void Renderer::Append(Batch& batch, const Vertex& vertex, Color color) const {
    // SDL refuses a whole batch for one texture coordinate that rounding has pushed out of range.
    batch.vertices.push_back({view_.Apply(vertex.position) * pixelScale_,
                              {Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)},
                              {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
}

void Renderer::Flush() {
    Send(batch_);
    Send(flash_);
}

void Renderer::Send(Batch& batch) {
    if (batch.vertices.empty()) return;
    Texture* texture = batch.texture;
    if (texture && !texture->handle_) Load(*texture);
    SDL_Texture* handle = texture ? texture->handle_ : nullptr;
    if (handle || !texture) {
        if (handle) {
            SDL_SetTextureBlendMode(handle, ToSdl(batch.blend));
        } else {
            SDL_SetRenderDrawBlendMode(target_, ToSdl(batch.blend));
        }
        const BatchVertex& first = batch.vertices.front();
        constexpr int kStride = sizeof(BatchVertex);
        SDL_RenderGeometryRaw(target_, handle, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(batch.vertices.size()), nullptr, 0, 0);
        ++drawCalls_;
    }
    batch.vertices.clear();
}

void Renderer::FlushIfUsing(const Texture& texture) {
    if (batch_.texture == &texture || flash_.texture == &texture) Flush();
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
    const std::vector<Texel> transparent(texels ? 0 : static_cast<std::size_t>(texture.width_) * texture.height_);
    return SDL_UpdateTexture(texture.handle_, nullptr, texels ? texels : transparent.data(), texture.width_ * 4) == 0;
}

void Renderer::Load(Texture& texture) {
    if (texture.unreadable_) return;
    const PageTexels page = ReadPage(texture.file_);
    texture.unreadable_ = !page.texels || page.width != texture.width_ || page.height != texture.height_ ||
                          !Upload(texture, page.texels.get());
    if (texture.unreadable_) Log::Fault(ContentError(fmt::format("{}: cannot be loaded", texture.file_)));
}

void Renderer::Evict(Texture& texture) {
    FlushIfUsing(texture);
    SDL_DestroyTexture(std::exchange(texture.handle_, nullptr));
    std::erase(resident_, &texture);
}

}  // namespace zentrix
