#pragma once

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "battle/camera/camera_controller.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/hud/ui_panel.h"
#include "battle/layers.h"
#include "battle/map/destroy_all.h"
#include "battle/map/map_controller.h"
#include "battle/pools/pools.h"
#include "enemies/base/enemy_base.h"
#include "engine/core/templates.h"
#include "engine/graphics/camera_rig.h"
#include "engine/physics/physics.h"
#include "engine/platform/scene_manager.h"
#include "playtest/level_start.h"
#include "support/game_test.h"

namespace zentrix {

// A bare map. The ground's surface is at y = 0, and the hero lands at x = 0 with the view from -5.9 to 11.9.
struct Arena {
    struct Span {
        float from, to;
        float top = 0;
    };
    struct Checkpoint {
        float trigger, rightEdge;
        bool autoSpawn = false;
    };

    std::vector<Span> ground{{-20, 200}};  // every gap is a pit
    std::vector<Span> platforms;
    std::vector<Checkpoint> checkpoints{{150, 170}};
    bool escort = false;
    bool redZone = false;
    bool miniBoss = false;
    bool boss = false;
};

// An enemy that only stands there and takes it.
class Dummy : public EnemyBase {
public:
    Dummy() : EnemyBase(EnemyType{}) {}

    float Lost() const { return health - currentHealth; }

private:
    void Act(float /*deltaTime*/) override {}
};

// The real battle scene on a small map.
class BattleTest : public GameTest {
protected:
    static constexpr float kStandingY = 0.9f;

    static GameController& Battle() { return *GameController::instance; }
    static PlayerController& Hero() { return *PlayerController::instance; }
    static CameraController& View() { return *CameraController::instance; }
    static UIPanel& Screen() { return *Battle().uiPanel; }

    // From the menu to the end of the drop-in. Every later battle of the test is on the same arena.
    void Start(Arena arena = {}, const LevelChoice& level = {}) {
        PrepareSave(driver, level);
        Enter(std::move(arena), level);
    }

    // The same for a test that has prepared the save itself.
    void Enter(Arena arena = {}, const LevelChoice& level = {}) {
        arena_ = std::move(arena);
        Templates::Register<Dummy>("Dummy");
        SceneManager::Get().loaded.Disconnect(*this);
        SceneManager::Get().loaded.Connect(*this, [this] {
            if (GameController::instance)
                Battle().placeMap = [this](int, int) -> MapController& { return BuildArena(); };
        });
        EnterLevel(driver, level);
        AwaitLanding();
    }

    void AwaitLanding() {
        ASSERT_TRUE(driver.WaitUntil([] { return Battle().gameState == GameState::play; }, 10));
    }

    // A copy of a template in the map, as a map places it.
    template <class T>
    T& Place(std::string_view name, Vec2 position, const Json& overrides = Json::object()) {
        SceneObject& object = Templates::InstantiateOff(name, &Battle().currentMap->Object(), &overrides);
        object.SetPosition(position);
        object.SetActive(true);
        return *object.Get<T>();
    }

    // Awake and, if it stands in view, a target.
    Dummy& AddDummy(Vec2 position, float health = 10000) {
        auto& dummy = Place<Dummy>("test/dummy", position);
        driver.Step(2);
        dummy.health = dummy.currentHealth = health;
        return dummy;
    }

    // Holds the key until the condition is true.
    [[nodiscard]] bool HoldUntil(Key key, const std::function<bool()>& condition, float maxSeconds = 15) {
        driver.SetKey(key, true);
        const bool reached = driver.WaitUntil(condition, maxSeconds);
        driver.SetKey(key, false);
        return reached;
    }

    void RunTo(float x) {
        ASSERT_TRUE(HoldUntil(
            Key::Right, [x] { return Hero().Position().x >= x; }, 60));
    }

    // How many of a pool's copies are in use.
    static int InUse(const ObjectPooler* pool) {
        return static_cast<int>(
            std::ranges::count_if(pool->Object().Children(), [](const auto& copy) { return copy->IsActiveSelf(); }));
    }

private:
    static SceneObject& AddAt(SceneObject& map, Vec2 position) {
        SceneObject& part = map.AddChild("Part");
        part.localPosition = position;
        return part;
    }

    static Collider& AddSlab(SceneObject& map, Layer layer, Arena::Span span, float depth) {
        const float originDepth = std::min(0.5f, depth / 2);
        SceneObject& slab = AddAt(map, {(span.from + span.to) / 2, span.top - originDepth});
        slab.layer = layer;
        auto& collider = slab.Add<Collider>();
        collider.SetBox({span.to - span.from, depth}, {0, originDepth - depth / 2});
        return collider;
    }

    MapController& BuildArena() const {
        SceneObject& root = World::Create("Arena", false);
        auto& map = root.Add<MapController>();
        map.isVIPProtect = arena_.escort;
        map.isRedZone = arena_.redZone;
        map.haveMiniBoss = arena_.miniBoss;
        map.haveBoss = arena_.boss;
        map.pointBeginPlayer = &AddAt(root, {0, 2.1f});
        map.endMap = &AddAt(root, {arena_.checkpoints.back().trigger, 0});
        for (const Arena::Span& span : arena_.ground) AddSlab(root, Layer::Ground, span, 8);
        for (std::size_t i = 1; i < arena_.ground.size(); ++i) {
            const Arena::Span &left = arena_.ground[i - 1], &right = arena_.ground[i];
            map.pits.push_back({{left.to, std::min(left.top, right.top) - MapController::kKillDepth},
                                {right.from, std::max(left.top, right.top)}});
        }
        for (const Arena::Span& span : arena_.platforms) AddSlab(root, Layer::Platform, span, 0.3f).oneWay = true;
        Collider& pit = AddSlab(root, Layer::KillZone, {-100, 300, -3}, 2);
        pit.isTrigger = true;
        pit.Object().Add<DestroyAll>();
        for (const Arena::Checkpoint& checkpoint : arena_.checkpoints) {
            SceneObject& zone = AddAt(root, {checkpoint.trigger, 0});
            zone.Add<CameraZone>().RightBoundary = checkpoint.rightEdge - checkpoint.trigger;
            zone.Add<AutoSpawnEnemy>().autoSpawnEnemy = checkpoint.autoSpawn;
        }
        map.OnAuthoringCheck();
        root.SetActive(true);
        return map;
    }

    Arena arena_;
};

}  // namespace zentrix
