#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "battle/layers.h"
#include "battle/map/map_controller.h"
#include "battle/map/scenery.h"
#include "enemies/base/enemy_base.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_rig.h"
#include "engine/physics/physics.h"
#include "scenes/map_loader.h"
#include "scenes/map_theme.h"
#include "support/game_test.h"

namespace zentrix {
namespace {

// Level ground, a pit from 10 to 13, and ground one unit higher with a platform over it.
constexpr const char* kMap = R"({
  "properties": [{"name": "theme", "value": "forest/glade"}, {"name": "levelBase", "value": 4}],
  "layers": [
    {"name": "terrain", "objects": [{"x": 0, "y": 0, "polyline": [{"x": -100, "y": 0}, {"x": 1000, "y": 0}]},
                                    {"x": 1300, "y": -100, "polyline": [{"x": 0, "y": 0}, {"x": 3200, "y": 0}]}]},
    {"name": "zones", "objects": [{"type": "start", "x": 0, "y": 0}, {"type": "checkpoint", "x": 3000, "y": 0, "width": 1200}]},
    {"name": "platforms", "objects": [{"x": 2000, "y": -300, "width": 300}]},
    {"name": "enemies", "objects": [{"type": "enemy1", "x": 3500, "y": -100},
                                    {"type": "enemy3", "x": 2100, "y": -300, "properties": [{"name": "levelBase", "value": 7}]}]},
    {"name": "props", "objects": [{"type": "brazier", "x": 2600, "y": -100}]}
  ]})";

class MapTest : public GameTest {
protected:
    MapTest() { driver.App(); }

    MapController& Load(const std::string& pointer = "/unused", const Json& value = {}) {
        Json map = Json::parse(kMap);
        map[Json::json_pointer(pointer)] = value;
        std::filesystem::create_directories(content_.Path() + "/maps");
        std::ofstream(content_.Path() + "/maps/small.json") << map;
        Assets::SetOverlay(content_.Path());
        return LoadMap("small");
    }

private:
    TempDir content_;
};

TEST_F(MapTest, BuildsGroundPitsRouteAndEnemiesWhereTheFilePutsThem) {
    MapController& map = Load();
    const struct {
        float x;
        Layer layer;
        float y;
    } below[] = {{-12, Layer::Ground, 0},
                 {11.5f, Layer::KillZone, -MapController::kKillDepth},
                 {15, Layer::Ground, 1},
                 {22, Layer::Platform, 3}};
    for (const auto& [x, layer, y] : below) {
        const RaycastHit hit = Physics::Raycast({x, 9}, {0, -1}, 20, {Layer::Ground, Layer::Platform, Layer::KillZone});
        ASSERT_TRUE(hit) << x;
        EXPECT_EQ(hit.collider->Object().layer, layer) << x;
        EXPECT_NEAR(hit.point.y, y, 0.01f) << x;
    }
    EXPECT_FLOAT_EQ(map.RightEdge(0), 42);
    const CameraRail& rail = *map.Object().Get<CameraRail>();
    EXPECT_NEAR(rail.HeightAt(11.5f), 2.6f, 0.3f) << "the camera does not dip into the pit";
    EXPECT_FLOAT_EQ(rail.HeightAt(30), 3.1f);

    const std::vector<EnemyBase*> enemies = map.Object().GetAllBelow<EnemyBase>();
    ASSERT_EQ(enemies.size(), 2U);
    EXPECT_EQ(enemies[0]->levelBase, 4);
    EXPECT_EQ(enemies[1]->levelBase, 7);
    EXPECT_NEAR(enemies[1]->Object().Find("Foot")->Position().y, 3, 0.05f);
}

TEST_F(MapTest, RefusesAMapThatCannotBePlayedAndSaysWhy) {
    const struct {
        const char* pointer;
        Json value;
        const char* error;
    } cases[] = {
        {"/layers/1/objects/0/x", 1150, "start is not on the ground"},
        {"/layers/2/objects/0/x", -100, "platform is over the start"},
        {"/layers/1/objects/1/width", 50, "last arena"},
        {"/layers/1/objects/1/width", 1700, "ground ends before"},
        {"/layers/1/objects/2", {{"type", "checkpoint"}, {"x", 4100}, {"y", 0}, {"width", 300}}, "begins right of"},
        {"/layers/3/objects/0/x", 4250, "at x 4250: an enemy stands"},
        {"/layers/3/objects/0/y", 0, "enemy1 is inside the ground"},
        {"/layers/3/objects/1/properties/0/name", "level", "unknown field \"level\""},
        {"/layers/4/objects/0/type", "teapot", "teapot at x 2600"},
        {"/properties/0/value", "forest/winter", "\"winter\" is missing"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { Load(broken.pointer, broken.value); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(broken.error)));
    }
}

TEST_F(MapTest, EndlessLayersStayBehindTheViewAndEffectsRunOnlyNearIt) {
    auto& camera = World::Create("Camera").Add<Camera>();
    const SceneObject& root = Load().Object();
    const EnvirontmentEffect& fire = *root.GetAllBelow<EnvirontmentEffect>().at(0);
    for (const float x : {3.0f, 19.0f, 300.0f, -80.0f}) {
        camera.SetPosition({x, 2});
        root.GetAllBelow<AutoEnableSprite>().at(0)->OnFrame(0);
        EXPECT_EQ(fire.IsActiveSelf(), x == 19) << x;
        for (ParallaxScrolling* layer : root.GetAllBelow<ParallaxScrolling>()) {
            layer->OnFrame(0);
            if (layer->length == 0) continue;
            EXPECT_LE(std::abs(layer->Position().x - x), layer->length) << layer->Object().name;
        }
    }
}

TEST_F(MapTest, EveryLookAndEveryMapLoads) {
    const std::vector<std::string> looks = MapTheme::List();
    EXPECT_GE(looks.size(), 24U);
    for (const std::string& look : looks) EXPECT_NO_THROW(MapTheme::Read(look));
    for (const std::string& name : Assets::List("maps", ".json")) EXPECT_NO_THROW(LoadMap(name));
}

}  // namespace
}  // namespace zentrix
