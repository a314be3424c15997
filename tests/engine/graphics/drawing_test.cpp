#include <gmock/gmock.h>

#include "engine/core/polygon.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_library.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/scene_manager.h"
#include "support/engine_test.h"

namespace zentrix {
namespace {

constexpr std::string_view kSprite = "battle/ground/shadow";

struct Watcher : Component {
    void OnEnterView() override { heard += "+"; }
    void OnLeaveView() override {
        heard += "-";
        if (switchesOff) SetActive(false);
    }

    std::string heard;
    bool switchesOff = false;
};

class DrawingTest : public EngineTest {
protected:
    static SpriteRenderer& AddSprite(std::string_view name = kSprite, int order = 0) {
        if (!Camera::main) World::Create("Camera").Add<Camera>();
        auto& drawn = World::Create("Sprite").Add<SpriteRenderer>();
        drawn.sprite = &Sprites().Get(name);
        drawn.order = order;
        return drawn;
    }
};

TEST_F(DrawingTest, ViewHooksFollowPlaceVisibilityAndReuseWithoutARenderer) {
    SpriteRenderer& drawn = AddSprite();
    const Watcher& watcher = drawn.Object().Add<Watcher>();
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
    EXPECT_EQ(after(reuse), "+-++");
    EXPECT_EQ(after([&] { Camera::main->SetPosition({-5, 0}); }), "+-++-");
}

TEST_F(DrawingTest, ObjectsMaySwitchThemselvesOffAsTheyLeave) {
    std::vector<Watcher*> watchers;
    for (int i = 0; i < 3; ++i) {
        watchers.push_back(&AddSprite().Object().Add<Watcher>());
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
    SceneManager::Get().Add("empty", [] {});
    for (int i = 0; i < 20; ++i) {
        AddSprite(kSprite, 1);
        AddSprite("forest/terrain/tuft", 2);
    }
    AddSprite("lab/terrain/grille").SetPosition({40, 0});
    app->Draw();
    EXPECT_EQ(Renderer::Get().DrawCalls(), 2);
    const Texture& page = *Sprites().Get(kSprite).texture;
    EXPECT_TRUE(page.IsResident());
    EXPECT_FALSE(Sprites().Get("lab/terrain/grille").texture->IsResident());

    SceneManager::Load(0);
    Step();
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
    EXPECT_FALSE(head.sprite->texture->IsResident());
    head.Object().localScale = {2.5f, 2.5f};
    app->Draw();
    EXPECT_TRUE(head.sprite->texture->IsResident());
}

TEST_F(DrawingTest, ParticlesStopOnceOnTimeAndLeaveTheSimulationsDrawsAlone) {
    auto& effect = World::Create("Effect").Add<ParticleSystem>();
    effect.emitter.sprites = {&Sprites().Get(kSprite)};
    effect.emitter.burst = 5;
    effect.emitter.life = {0.2f, 0.5f};
    int stops = 0;
    effect.stopped.Connect(*this, [&] { ++stops; });
    Random::Seed(7);
    Step();
    EXPECT_EQ(effect.emitter.Count(), 5U);
    Wait(0.45f);
    EXPECT_EQ(stops, 0);
    Wait(1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(Random::Int(0, 1000000), RandomStream(7).Int(0, 1000000));
}

TEST(PolygonTest, TrianglesCoverAnOutlineWithStepsAndStraightRunsExactly) {
    std::vector<Vec2> outline{{0, 0}, {2, 0},  {4, 0},  {4, 2},  {6, 2}, {6, 0},
                              {8, 0}, {8, -1}, {9, -1}, {9, -3}, {0, -3}};
    for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(outline)) {
        float whole = 0, boxed = 0;
        for (const auto& triangle : Triangulate(outline)) {
            whole += SignedArea(triangle);
            boxed += SignedArea(ClipToBox(triangle, {{3, -1}, {5, 1}}));
        }
        EXPECT_FLOAT_EQ(whole, 30);
        EXPECT_NEAR(boxed, 3, 1e-4f);
    }
}

}  // namespace
}  // namespace zentrix
