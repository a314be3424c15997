/*
 * Draws small scenes and checks the pictures, the number of draw calls, the share of the frame
 * that was filled, and the hooks and texture pages that depend on what is in view. Several tests
 * draw a scene twice, once in the renderer's economical way and once in a plain way, and compare
 * the two pictures byte by byte. The drawables defined first provide the plain way, and the
 * fixture's Shoot turns a frame into a picture in memory. Tests that need a real renderer restart
 * the app offscreen first. The last few tests cover the geometry alone and need no app.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/core/polygon.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/shape_cutting.h"
#include "engine/graphics/sprite_library.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/scene_manager.h"
#include "support/engine_test.h"

namespace zentrix {
namespace {

constexpr std::string_view kSprite = "battle/ground/shadow";

// Writes a "+" for each entry into the view and a "-" for each exit, so one string holds the whole
// history in order.
struct Watcher : Component {
    void OnEnterView() override { heard += "+"; }
    void OnLeaveView() override {
        heard += "-";
        if (switchesOff) SetActive(false);
    }

    std::string heard;
    bool switchesOff = false;
};

// Draws a sprite as small quads, each too small to be cut to its ink.
class UncutSprite : public Drawable {
public:
    const Sprite* sprite = nullptr;
    Color color;

    Rect WorldBounds() const override { return (Object().LocalToWorld() * kArtToWorld).Bounds(sprite->box); }
    void Draw(Renderer& renderer) override {
        // Makes 32 x 32 = 1024 quads of a sprite.
        constexpr int kSteps = 32;
        const Affine place = Object().LocalToWorld() * kArtToWorld;
        // Neighbouring quads work out a shared corner from the same column and row, so they meet
        // exactly, with no gap or overlap to show in the comparison.
        const auto at = [&](int column, int row) {
            const Vec2 fraction{static_cast<float>(column) / kSteps, static_cast<float>(row) / kSteps};
            return Vertex{place.Apply(sprite->box.min + sprite->Size() * fraction), sprite->UvAt(fraction)};
        };
        for (int row = 0; row < kSteps; ++row) {
            for (int column = 0; column < kSteps; ++column) {
                renderer.DrawQuad(sprite->texture,
                                  {at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)},
                                  {.tint = color});
            }
        }
    }
};

// Draws a sprite with its top leant over, as the wind does, unevenly. `whole` draws each of its two triangles as small
// ones with the same texture coordinates across them, each too small to be cut to its ink.
class LeaningSprite : public Drawable {
public:
    const Sprite* sprite = nullptr;
    bool whole = false;

    // The lean carries the top up to 0.9 beyond the sprite's box. The margin of 2 keeps a sprite
    // from being taken as out of view while its leaning top still shows.
    Rect WorldBounds() const override { return (Object().LocalToWorld() * kArtToWorld).Bounds(sprite->box).Grown(2); }
    void Draw(Renderer& renderer) override {
        const Affine place = Object().LocalToWorld() * kArtToWorld;
        const auto at = [&](Vec2 fraction, float lean) {
            // The lean is added after the object's transform, so it is in world units whatever the
            // scale or rotation. The texture coordinates stay as they were, which is what bends
            // the picture.
            return Vertex{place.Apply(sprite->box.min + sprite->Size() * fraction) + Vec2{lean, 0},
                          sprite->UvAt(fraction)};
        };
        // The two top corners move by different amounts, so the shape is no parallelogram and its
        // two triangles stretch the texture differently.
        const std::array corners{at({0, 0}, 0.9f), at({1, 0}, 0.35f), at({1, 1}, 0), at({0, 1}, 0)};
        if (!whole) return renderer.DrawQuad(sprite->texture, corners, {});
        constexpr int kSteps = 24;
        // Both triangles share the diagonal from corner 0 to corner 2. The small ones have to
        // follow the same split as the quad, or the texture would bend along another line and the
        // pictures would differ.
        for (const auto& [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
            const auto point = [&](int i, int j) {
                const float s = static_cast<float>(i) / kSteps, t = static_cast<float>(j) / kSteps;
                // Weights the three corners by 1 - s - t, s and t, the same way for position and
                // texture coordinates. With i = 24 and j = 0 the weights are 0, 1 and 0, which is
                // corner b itself.
                const auto mix = [&](auto Vertex::*field) {
                    return corners[a].*field * (1 - s - t) + corners[b].*field * s + corners[c].*field * t;
                };
                return Vertex{mix(&Vertex::position), mix(&Vertex::uv)};
            };
            for (int i = 0; i < kSteps; ++i) {
                for (int j = 0; i + j < kSteps; ++j) {
                    renderer.DrawTriangles(sprite->texture, std::array{point(i, j), point(i + 1, j), point(i, j + 1)},
                                           {});
                    // The second triangle of a cell exists only where it stays inside the long
                    // side. That makes 300 + 276 = 576 small triangles for each large one.
                    if (i + j + 1 < kSteps)
                        renderer.DrawTriangles(sprite->texture,
                                               std::array{point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)}, {});
                }
            }
        }
    }
};

// Plain colour over a part of the view, given in its fractions.
class Patch : public Drawable {
public:
    Rect part{{0, 0}, {1, 1}};
    Color color;

    // Reports the whole view whatever part is filled, so a patch counts as visible wherever it
    // lies.
    Rect WorldBounds() const override { return Camera::main->ViewRect(); }
    void Draw(Renderer& renderer) override {
        const Rect view = Camera::main->ViewRect();
        renderer.FillRect({view.min + view.Size() * part.min, view.min + view.Size() * part.max}, color);
    }
};

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class DrawingTest : public EngineTest {
protected:
    static SpriteRenderer& AddSprite(std::string_view name = kSprite, int order = 0) {
        // Makes a camera only when there is none, so a test can add many sprites and still have
        // one view.
        if (!Camera::main) World::Create("Camera").Add<Camera>();
        auto& drawn = World::Create("Sprite").Add<SpriteRenderer>();
        drawn.sprite = &Sprites().Get(name);
        drawn.order = order;
        return drawn;
    }

    // Draws a frame, saves it and reads it back. The same file is overwritten each time, but the
    // returned surface has its own memory, so earlier pictures stay valid. IMG_Load gives null
    // when it fails, so a test that compares pixels should check the picture first.
    Picture Shoot() {
        app->Draw();
        const std::string file = dataDir.Path() + "/shot.png";
        Renderer::Get().SaveScreenshot(file);
        return {IMG_Load(file.c_str()), SDL_FreeSurface};
    }
};

TEST_F(DrawingTest, ViewHooksFollowPlaceVisibilityAndReuseWithoutARenderer) {
    SpriteRenderer& drawn = AddSprite();
    const Watcher& watcher = drawn.Object().Add<Watcher>();
    // Returns everything heard so far, not just the news, so each expected string below extends
    // the one before.
    const auto after = [&](auto change) {
        change();
        Step(2);
        return watcher.heard;
    };
    EXPECT_EQ(after([&] { drawn.SetPosition({10, 0}); }), "");
    EXPECT_EQ(after([&] { drawn.SetPosition({9.2f, 0}); }), "+") << "its edge counts, not its pivot";
    EXPECT_EQ(after([&] { drawn.SetVisible(false); }), "+-");
    EXPECT_EQ(after([&] { drawn.SetVisible(true); }), "+-+");
    const auto reuse = [&] {
        drawn.SetActive(false);
        drawn.SetActive(true);
    };
    // Off and on again between two frames adds a second "+" with no "-" before it: the object
    // starts anew and enters the view again, and switching off is not reported as leaving.
    EXPECT_EQ(after(reuse), "+-++");
    EXPECT_EQ(after([&] { Camera::main->SetPosition({-5, 0}); }), "+-++-");
}

TEST_F(DrawingTest, ObjectsMaySwitchThemselvesOffAsTheyLeave) {
    std::vector<Watcher*> watchers;
    for (int i = 0; i < 3; ++i) {
        watchers.push_back(&AddSprite().Object().Add<Watcher>());
        // The watchers switch themselves off from inside the leave hook, while the others are
        // still being told. Each must still hear exactly one "-".
        watchers.back()->switchesOff = true;
    }
    Step();
    Camera::main->SetPosition({50, 0});
    Step();
    for (const Watcher* watcher : watchers) EXPECT_EQ(watcher->heard, "+-");
}

TEST_F(DrawingTest, AMissingSpriteIsNamed) {
    for (const char* name : {"battle/ground/nothing", "nowhere/at/all", "plain"}) {
        EXPECT_THAT([&] { Sprites().Get(name); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(name)));
    }
}

TEST_F(DrawingTest, BatchesInOrderAndHoldsOnlyThePagesThatTheSceneDraws) {
    Restart(Display::Offscreen);
    // Gives the later Load(0) a scene to change to, one with nothing in it.
    SceneManager::Get().Add("empty", [] {});
    for (int i = 0; i < 20; ++i) {
        AddSprite(kSprite, 1);
        AddSprite("forest/terrain/tuft", 2);
    }
    AddSprite("lab/terrain/grille").SetPosition({40, 0});
    app->Draw();
    // The two sprites are added in turn, but their order values sort them into two runs of 20, and
    // each run takes one call. Drawn as added, the sprites would alternate 40 times. The grille at
    // x = 40 is out of view, so it adds no call and its page is not loaded.
    EXPECT_EQ(Renderer::Get().DrawCalls(), 2);
    const Texture& page = *Sprites().Get(kSprite).texture;
    EXPECT_TRUE(page.IsResident());
    EXPECT_FALSE(Sprites().Get("lab/terrain/grille").texture->IsResident());

    SceneManager::Load(0);
    Step();
    // Leaving the scene that drew from the page lets go of it.
    EXPECT_FALSE(page.IsResident());
    AddSprite().flash = 1;
    app->Draw();
    EXPECT_EQ(Renderer::Get().DrawCalls(), 2) << "the sprite and its white cover";
}

TEST_F(DrawingTest, AFineSpriteNeedsItsFullPageOnlyWhenDrawnLarge) {
    Restart(Display::Offscreen);
    SpriteRenderer& head = AddSprite("hero/thomas/head");
    app->Draw();
    EXPECT_EQ(Renderer::Get().DrawCalls(), 2) << "its opaque middle, and its edges";
    // At normal size the head is drawn without its full page in memory; enlarged 2.5 times, it
    // needs it.
    EXPECT_FALSE(head.sprite->texture->IsResident());
    head.Object().localScale = {2.5f, 2.5f};
    app->Draw();
    EXPECT_TRUE(head.sprite->texture->IsResident());
}

TEST_F(DrawingTest, CuttingToInkAndLeavingOutWhatIsHiddenKeepsThePicture) {
    Restart(Display::Offscreen);
    // Ink and clear space, opaque ground in front of it, a tinted, turned and a squeezed copy, and three leant over,
    // the last of them behind everything.
    struct Placed {
        // The defaults let an entry name only what sets it apart from a plain sprite: rotation,
        // scale or tint.
        std::string_view sprite;
        Vec2 at;
        float degrees = 0;
        Vec2 scale{1, 1};
        Color color{};
    };
    const std::vector<Placed> scene{{"forest/near/trunk", {-3, -4}},
                                    {"forest/far/treeline", {-9, -3}, 0, {1.3f, 2}},
                                    {"forest/terrain/soil", {-3, -1}},
                                    {"forest/mid/tree_a", {3, -4}, 20, {1.2f, 1.2f}},
                                    {"forest/mid/hedge", {-8, -1}, 0, {1, 1}, Color::Hex(0x80c0ff, 0.6f)}};
    std::vector<SpriteRenderer*> cut;
    for (std::size_t i = 0; i < scene.size(); ++i) {
        // The index becomes the drawing order, so later entries lie in front of earlier ones.
        SpriteRenderer& drawn = AddSprite(scene[i].sprite, static_cast<int>(i));
        drawn.Object().localPosition = scene[i].at;
        drawn.Object().localRotation = scene[i].degrees;
        drawn.Object().localScale = scene[i].scale;
        drawn.color = scene[i].color;
        cut.push_back(&drawn);
    }
    std::vector<LeaningSprite*> leaning;
    for (const auto& [name, at] : {std::pair{"forest/sky/shafts", Vec2{-2, 0}},
                                   {"forest/near/front_fern", {6, -4}},
                                   {"forest/sky/shafts", {-4, -3}}}) {
        auto& drawn = World::Create("Leaning").Add<LeaningSprite>();
        drawn.sprite = &Sprites().Get(name);
        // The check runs before the sprite joins the list, so the third one gets -1 and goes
        // behind everything. The first two get 5 and 6, in front of the five sprites of the scene.
        drawn.order = leaning.size() == 2 ? -1 : static_cast<int>(scene.size() + leaning.size());
        drawn.Object().localPosition = at;
        leaning.push_back(&drawn);
    }
    const Picture cutPicture = Shoot();
    const auto [blended, additive, opaque] = Renderer::Get().Filled();
    // Makes sure that enough opaque ground is drawn to hide something; otherwise the comparison
    // would say little about what is left out.
    EXPECT_GT(opaque, 0.3);

    // Each object gets a second drawable with the same sprite, colour and order, and the first is
    // hidden. The transform is shared, so the two pictures differ only in how they were drawn.
    for (SpriteRenderer* drawn : cut) {
        auto& whole = drawn->Object().Add<UncutSprite>();
        whole.sprite = drawn->sprite;
        whole.color = drawn->color;
        whole.order = drawn->order;
        drawn->SetVisible(false);
    }
    for (LeaningSprite* drawn : leaning) drawn->whole = true;
    const Picture wholePicture = Shoot();
    const auto whole = Renderer::Get().Filled();
    // Entries 0 and 2 are the blended and opaque fill of the plain drawing. Cutting must save at
    // least a fifth of their sum, or it would be correct but of little use.
    EXPECT_LT(blended + opaque, 0.8 * (whole[0] + whole[2]));

    ASSERT_TRUE(cutPicture && wholePicture);
    // Equal sizes in bytes keep the loop below within both pictures.
    ASSERT_EQ(cutPicture->h * cutPicture->pitch, wholePicture->h * wholePicture->pitch);
    const auto* a = static_cast<const std::uint8_t*>(cutPicture->pixels);
    const auto* b = static_cast<const std::uint8_t*>(wholePicture->pixels);
    int worst = 0;
    for (int i = 0; i < cutPicture->h * cutPicture->pitch; ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
    EXPECT_LE(worst, 2) << "rounding alone may differ, by a level more along a slanted cut";
}

TEST_F(DrawingTest, AGlowOfGradientsAloneLooksInPlainColourAsItsPictureDoes) {
    Restart(Display::Offscreen);
    World::Create("Camera").Add<Camera>();
    Wait(0.7f);  // The wind blows by now.
    // A glowing sun, and shafts of light that sway, one of them mirrored: as shapes, then as the page's picture.
    const auto layer = [](bool plain) {
        auto& mesh = World::Create("Layer").Add<Mesh>();
        const std::array placed{std::tuple{"forest/sky/sun", Affine::From({4, 1}), 0.0f},
                                std::tuple{"forest/sky/shafts", Affine::From({-7, -4}), 0.6f},
                                std::tuple{"forest/sky/shafts", Affine::From({2, -4}, 0, {-1.2f, 0.8f}), 0.3f}};
        for (const auto& [name, place, sway] : placed) {
            // Works on a copy, so clearing `plain` here leaves the library's sprite as it is for
            // later use.
            Sprite sprite = Sprites().Get(name);
            EXPECT_TRUE(sprite.plain) << name;
            if (!plain) sprite.plain = nullptr;
            mesh.AddSprite(sprite, place, Color::Hex(0xfffbc0), sway);
        }
        return &mesh;
    };
    Mesh* shapes = layer(true);
    const Picture plainPicture = Shoot();
    // Must be read before the next Shoot, which draws another frame and replaces the figures.
    const double plainFill = Renderer::Get().Filled()[0];
    shapes->SetVisible(false);
    layer(false);
    const Picture texelPicture = Shoot();

    ASSERT_TRUE(plainPicture && texelPicture);
    const auto* a = static_cast<const std::uint8_t*>(plainPicture->pixels);
    const auto* b = static_cast<const std::uint8_t*>(texelPicture->pixels);
    const int bytes = plainPicture->h * plainPicture->pitch;
    int worst = 0, off = 0;
    for (int i = 0; i < bytes; ++i) {
        worst = std::max(worst, std::abs(a[i] - b[i]));
        // A difference of up to 8 levels passes as rounding. Larger ones are counted, and fewer
        // than one byte in fifty may have them.
        off += std::abs(a[i] - b[i]) > 8;
    }
    EXPECT_GT(plainFill, 0.2) << "something was drawn";
    // On black, where it shows most: edges fade over a little less than the picture's filtered texels do.
    EXPECT_LE(worst, 64);
    EXPECT_LT(off, bytes / 50) << "only along the edges";
}

TEST_F(DrawingTest, AFrameStartsBlackUnlessOpaqueBoxesCoverItAll) {
    Restart(Display::Offscreen);
    World::Create("Camera").Add<Camera>();
    // Two opaque halves that overlap, then a translucent cover, then a box in the middle alone.
    const auto pixel = [](const Picture& picture, float x, float y) {
        // Takes x and y as fractions from the picture's top left corner. Rows are `pitch` bytes
        // apart, which can be more than the width times three, and a pixel is read as three bytes:
        // red, green, blue.
        const auto* row = static_cast<const std::uint8_t*>(picture->pixels) +
                          static_cast<int>(y * static_cast<float>(picture->h)) * picture->pitch;
        const auto* at = row + static_cast<int>(x * static_cast<float>(picture->w)) * 3;
        return std::array{at[0], at[1], at[2]};
    };
    auto& left = World::Create("Left").Add<Patch>();
    left.part = {{0, 0}, {0.6f, 1}};
    left.color = Color::Hex(0xff0000);
    auto& right = World::Create("Right").Add<Patch>();
    right.part = {{0.5f, 0}, {1, 1}};
    right.color = Color::Hex(0x00ff00);
    // 0.55 lies where the halves overlap, from 0.5 to 0.6, so the green one, added later, must win
    // over the red.
    EXPECT_EQ(pixel(Shoot(), 0.55f, 0.5f), (std::array<std::uint8_t, 3>{0, 255, 0}));
    right.color = Color::Hex(0x00ff00, 0.5f);
    // At 0.9 only the half-transparent green is drawn: 255 * 0.5 rounds to 128. Anything left from
    // the frame before, which was solid green here, would make it brighter.
    EXPECT_EQ(pixel(Shoot(), 0.9f, 0.5f), (std::array<std::uint8_t, 3>{0, 128, 0})) << "over black";
    left.part = right.part = {{0.4f, 0.4f}, {0.6f, 0.6f}};
    right.SetVisible(false);
    const Picture last = Shoot();
    EXPECT_EQ(pixel(last, 0.5f, 0.5f), (std::array<std::uint8_t, 3>{255, 0, 0}));
    // Now nothing covers this spot, so it must be black although earlier frames drew here.
    EXPECT_EQ(pixel(last, 0.1f, 0.5f), (std::array<std::uint8_t, 3>{0, 0, 0}));
}

TEST_F(DrawingTest, ABarThinnerThanAPixelIsStillDrawnWhereTheDriverDrawsIt) {
    Restart(Display::Offscreen);
    World::Create("Camera").Add<Camera>();
    // The bar's only pixel centre lies on its lower side, which the driver takes as inside.
    auto& bar = World::Create("Bar").Add<Patch>();
    // Measured from the top, the bar reaches from 100.83 to 101.5 pixels, two thirds of a pixel
    // high. The centre of pixel row 101 is at 101.5, right on its side.
    bar.part = {{0.25f, 1 - 101.5f / kInterfaceSize.y},
                {0.75f, 1 - 100.83f / kInterfaceSize.y}};  // The view's y is up.
    bar.color = Color::Hex(0xff0000);
    const Picture picture = Shoot();
    ASSERT_TRUE(picture);
    const auto* row = static_cast<const std::uint8_t*>(picture->pixels) + 101 * picture->pitch;
    // The red byte in the middle column; the bar spans from a quarter to three quarters of the
    // width.
    EXPECT_EQ(row[picture->w / 2 * 3], 255);
}

TEST_F(DrawingTest, AnOpaqueBoxHidesWhatIsUnderItFromTheFill) {
    Restart(Display::Offscreen);
    for (int i = 0; i < 3; ++i) AddSprite("forest/terrain/soil", i);
    app->Draw();
    const Vec2 size = Sprites().Get("forest/terrain/soil").Size();
    // The fill is a share of the frame, so one sprite's area is divided by that of the interface.
    // Drawing all three would give three times as much.
    EXPECT_NEAR(Renderer::Get().Filled()[2], size.x * size.y / (kInterfaceSize.x * kInterfaceSize.y), 0.01)
        << "one of the three";
}

TEST_F(DrawingTest, ParticlesStopOnceOnTimeAndLeaveTheSimulationsDrawsAlone) {
    auto& effect = World::Create("Effect").Add<ParticleSystem>();
    effect.emitter.sprites = {&Sprites().Get(kSprite)};
    effect.emitter.burst = 5;
    effect.emitter.life = {0.2f, 0.5f};
    int stops = 0;
    effect.stopped.Connect(*this, [&] { ++stops; });
    // Seeded after the effect is set up and before it first runs, so that whatever the particles
    // drew from this generator would show at the end.
    Random::Seed(7);
    Step();
    EXPECT_EQ(effect.emitter.Count(), 5U);
    Wait(0.45f);
    // Still short of 0.5 s, the longest life, so the effect must not have stopped. A second later
    // it has, exactly once.
    EXPECT_EQ(stops, 0);
    Wait(1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(effect.IsPlaying());
    // The shared generator still gives the first number of a fresh stream with seed 7, so the
    // particles took none from it.
    EXPECT_EQ(Random::Int(0, 1000000), RandomStream(7).Int(0, 1000000));
}

TEST(FrameFitTest, AnyWindowIsLetterboxedAndDrawnAtMostAtTheLargestFrame) {
    struct Case {
        Vec2 output;
        Rect viewport;
        Vec2 drawn;
    };
    // A window of 1366 x 1024 gets a picture 1366 * 9 / 16 = 768 high, with (1024 - 768) / 2 = 128
    // left above and below. An empty window is treated as one pixel, so no size comes out as zero.
    // Beyond 3840 x 2160 the viewport keeps growing but the drawn frame does not.
    const Case cases[] = {
        {{1280, 720}, {{0, 0}, {1280, 720}}, {1280, 720}},
        {{1, 1}, {{0, 0}, {1, 1}}, {1, 1}},
        {{0, 0}, {{0, 0}, {1, 1}}, {1, 1}},
        {{1366, 1024}, {{0, 128}, {1366, 896}}, {1366, 768}},
        {{3840, 2160}, {{0, 0}, {3840, 2160}}, {3840, 2160}},
        {{3841, 2161}, {{0, 0}, {3841, 2160}}, {3840, 2160}},
        {{7680, 4320}, {{0, 0}, {7680, 4320}}, {3840, 2160}},
        {{32767, 32767}, {{0, 7168}, {32767, 25599}}, {3840, 2160}},
        {{32767, 1}, {{16383, 0}, {16384, 1}}, {1, 1}},
    };
    for (const auto& [output, viewport, drawn] : cases) {
        const FrameFit fit = FitFrame(output);
        EXPECT_EQ(fit.viewport, viewport) << output.x << " x " << output.y;
        EXPECT_EQ(fit.drawn, drawn) << output.x << " x " << output.y;
        EXPECT_NEAR(fit.pixelScale * kInterfaceSize.x, drawn.x, 1) << output.x << " x " << output.y;
    }
}

TEST(BoxCutterTest, APartThatEndsAHairInsideTheSpriteLeavesNoSliver) {
    // A sprite whose right side lies a rounding step past a line of its page's shape, as float texel edges can.
    const float side = 0.5f + 2e-7f;
    const std::array<Vertex, 4> corners{Vertex{{100, 10}, {0.25f, 0}}, Vertex{{200.001f, 10}, {side, 0}},
                                        Vertex{{200.001f, 50}, {side, 1}}, Vertex{{100, 50}, {0.25f, 1}}};
    const std::optional<shape_cutting::BoxCutter> cutter = shape_cutting::BoxCutter::Of(corners);
    ASSERT_TRUE(cutter);
    // Asks for the part up to 0.5, while the sprite ends at about 0.5000002. The piece must reach
    // the sprite's own side at 200.001, or a strip too thin to matter would be left over.
    const auto left = cutter->Piece({{0, 0}, {0.5f, 1}});
    ASSERT_TRUE(left);
    for (const Vertex& corner : *left) EXPECT_THAT(corner.position.x, testing::AnyOf(100.0f, 200.001f));
    // That leftover strip yields no piece at all. Starting from 0.4 leaves a real width, so the
    // next call does give one.
    EXPECT_FALSE(cutter->Piece({{0.5f, 0}, {0.75f, 1}}));
    EXPECT_TRUE(cutter->Piece({{0.4f, 0}, {0.75f, 1}}));
}

TEST(PolygonTest, TrianglesCoverAnOutlineWithStepsAndStraightRunsExactly) {
    // The outline has a bump, two steps and a point at (2, 0) in the middle of a straight side.
    // Its area is 18 + 8 + 4 = 30, from the wide bottom, the narrower band above it and the bump.
    std::vector<Vec2> outline{{0, 0}, {2, 0},  {4, 0},  {4, 2},  {6, 2}, {6, 0},
                              {8, 0}, {8, -1}, {9, -1}, {9, -3}, {0, -3}};
    // The second round takes the points in reverse. The area must come out positive again, so the
    // triangles turn the same way whichever way the outline runs.
    for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(outline)) {
        float whole = 0, boxed = 0;
        for (const auto& triangle : Triangulate(outline)) {
            whole += SignedArea(triangle);
            boxed += SignedArea(ClipToBox(triangle, {{3, -1}, {5, 1}}));
        }
        EXPECT_FLOAT_EQ(whole, 30);
        // The box holds 2 x 1 below y = 0 and 1 x 1 of the bump, 3 in all. A triangle lying
        // outside the outline or over another could pass the total but would show up here.
        EXPECT_NEAR(boxed, 3, 1e-4f);
    }
}

}  // namespace
}  // namespace zentrix
