#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/service.h"
#include "engine/graphics/cover_grid.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace zentrix {

enum class Blend { Alpha, Additive, Opaque };

struct Paint {
    Color tint{};
    float flash = 0;  // How far the shape is covered in white, from 0 to 1.
    Blend blend = Blend::Alpha;
};

struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Color color{};
};

// The most pixels a frame is drawn with. A larger window shows it scaled up: drawing more would cost far more than
// anyone could see, and the glyphs are cached at the drawn size.
inline constexpr Vec2 kLargestFrame{3840, 2160};

struct FrameFit {
    Rect viewport;         // The letterboxed view, in the window's pixels.
    Vec2 drawn;            // Its size as drawn, before it is scaled up to the viewport.
    float pixelScale = 1;  // Drawn pixels to an interface unit.
};

// Where the view goes in a window of `output` pixels.
FrameFit FitFrame(Vec2 output);

// Draws into the letterboxed view, in interface units from its top left, y down. Consecutive drawings that share a
// texture and a blend go out as one call. A large sprite on an atlas page is cut to the page's ink, its opaque parts
// are drawn without blending, and what later opaque rectangles cover is left out: the same picture for less fill.
// The game runs without a renderer too: Find() is then null.
class Renderer : public Service<Renderer> {
public:
    // The window must outlive this. Throws if it cannot be drawn in.
    explicit Renderer(SDL_Window* window);
    ~Renderer();

    // Fits the view into the window, to be cleared where nothing opaque covers it.
    void BeginFrame();
    // Sends what is left. The frame can then be saved, or presented.
    void EndFrame();
    void Present();
    // Of the finished frame, without the letterbox. Throws if the file cannot be written.
    void SaveScreenshot(const std::string& file) const;

    // Takes all later positions to interface units.
    void SetView(const Affine& view) { view_ = view; }
    const Affine& View() const { return view_; }
    // In interface units, whatever the view.
    void SetClip(std::optional<Rect> clip);
    std::optional<Rect> Clip() const { return clip_; }

    // At its own size, with its pivot at the origin of `place`.
    void DrawSprite(const Sprite& sprite, const Affine& place, const Paint& paint = {});
    // These fill `area`, which lies in the space of `place` with the sprite's top at its min.y.
    void DrawStretched(const Sprite& sprite, const Rect& area, const Affine& place = {}, const Paint& paint = {});
    // Borders keep their size, or shrink together where the area is too small for them.
    void DrawSliced(const Sprite& sprite, const Rect& area, const Affine& place = {}, const Paint& paint = {});
    void FillRect(const Rect& area, Color color, const Affine& place = {});

    // A null texture draws the vertices' colours alone. A quad's corners go round it; the triangles of one call do
    // not overlap each other.
    void DrawQuad(Texture* texture, const std::array<Vertex, 4>& corners, const Paint& paint = {});
    void DrawTriangles(Texture* texture, std::span<const Vertex> vertices, const Paint& paint = {});
    // A convex polygon, sent as one shape if it has up to kMostCorners corners, or else as triangles.
    void DrawPolygon(Texture* texture, std::span<const Vertex> corners, const Paint& paint = {});
    static constexpr std::size_t kMostCorners = 8;
    // Ends the batch, which is drawn at the end of the frame. The white of a flash lies over all else in its batch.
    void Flush();

    // A transparent texture, to be filled by Texture::Update.
    std::unique_ptr<Texture> CreateTexture(int width, int height);

    // Pixels to an interface unit.
    float PixelScale() const { return pixelScale_; }
    Vec2 WindowToInterface(Vec2 point) const;
    // Since BeginFrame.
    int DrawCalls() const { return drawCalls_; }
    // How many times over the view has been covered since BeginFrame, by blend: what a software rasteriser pays for.
    std::array<double, 3> Filled() const;

private:
    friend class Texture;

    struct BatchVertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    // A convex run of a batch's vertices.
    struct Piece {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        Rect bounds;
        bool isBox = false;  // A rectangle square to the pixels, which it covers exactly.
        bool isCut = false;  // Its vertices are in the command's `rest`.
    };

    struct Batch {
        Texture* texture = nullptr;
        Blend blend = Blend::Alpha;
        std::vector<BatchVertex> vertices;
        std::vector<Piece> pieces;
    };

    // A batch that was sent, kept until the frame ends so that what a later opaque box hides is not drawn at all.
    struct Command {
        Batch batch;
        std::optional<Rect> clip;  // In pixels.
        // What is left of boxes that later ones hide in part.
        std::vector<BatchVertex> rest;
    };

    void FitView();
    // Draws into a texture of the given size, to be scaled up when presented; none for the window's own pixels.
    void UseFrame(std::optional<Vec2> size);
    // In pixels of what is drawn into, the window's or the frame's.
    Rect DrawnArea() const;
    // The texture to draw a sprite from, or none where its tint alone looks the same.
    static Texture* Source(const Sprite& sprite, const Paint& paint);
    void DrawPart(Texture* texture, const Rect& area, const Rect& uv, const Affine& place, const Paint& paint);
    // `box` is the sprite's, which the shapes fill stretched to `area`.
    void DrawPlain(const PlainShapes& plain, const Rect& box, const Rect& area, const Affine& place,
                   const Paint& paint);
    // Each run of `corners` vertices is a convex shape.
    void DrawShapes(Texture* texture, std::span<const Vertex> vertices, std::size_t corners, const Paint& paint);
    // Corners in pixels, with their colours tinted.
    void DrawConvex(std::span<const Vertex> corners, const Paint& paint);
    // Adds a convex piece of the shape that is being drawn, which no other piece of it overlaps.
    void AddPiece(std::span<const Vertex> corners, bool opaque);
    void AddTo(Batch& batch, std::span<const Vertex> corners, const Rect& bounds);
    void Append(Batch& batch, const Vertex& vertex);
    void Send(Batch& batch);
    // Draws the commands, without what later opaque boxes hide.
    void DrawCommands();
    // Cuts away what opaque boxes drawn later cover of what is seen of a piece; false if nothing is left.
    bool Uncover(Command& command, Piece& piece, const Rect& seen);
    // Adds to the command's `rest` the box's parts inside shownBoxes_.
    void UncoverBox(Command& command, const Piece& piece);
    // Of a piece that is not a box, leaves out the triangles that they cover whole.
    bool UncoverShape(Command& command, Piece& piece, const Rect& seen);
    void FlushIfUsing(const Texture& texture);
    using Texel = std::array<std::uint8_t, 4>;
    // Transparent without texels, which are otherwise a whole page.
    bool Upload(Texture& texture, const void* texels);
    void Load(Texture& texture);
    void Evict(Texture& texture);

    SDL_Renderer* target_ = nullptr;
    Rect viewport_;
    float pixelScale_ = 1;
    SDL_Texture* frame_ = nullptr;
    std::optional<Vec2> frameSize_;
    Affine view_;
    std::optional<Rect> clip_;
    Batch batch_;
    // Opaque pieces with the batch's texture, drawn before it: none of them lies under an earlier shape in it.
    Batch opaque_{.blend = Blend::Opaque};
    // The white cover of flashing shapes, drawn over them once they are all down.
    Batch flash_;
    // Where the earlier shapes of batch_ and flash_ lie, in pixels; the last one grows with the shape being drawn.
    std::vector<Rect> covered_;
    std::vector<Command> commands_;
    std::size_t commandCount_ = 0;
    CoverGrid cover_;
    std::vector<Rect> shownBoxes_;
    // The bands of ink that a shape is cut into.
    std::vector<Rect> bands_;
    std::vector<BatchVertex> shown_;
    std::vector<Vertex> plainCorners_;
    std::vector<Texture*> resident_;
    int drawCalls_ = 0;
    std::array<double, 3> filled_{};
    bool uncleared_ = false;
    bool letterboxed_ = false;  // The view leaves bars of the window that it does not cover.
};

}  // namespace zentrix
