/*
 * Drives small scenes through fixed steps and compares where bodies come to rest, what speed they
 * keep and which reports their objects received. The fixture opens the layer pairs that the tests
 * rely on, and its helpers build boxes, terrain and falling bodies. A recorder sits on each box,
 * so a test can read the order of reports as a string. Casts are checked straight after a change,
 * with no step between.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace zentrix {
namespace {

constexpr Layer kGround{8};
constexpr Layer kMover{27};
// The fixture opens no pair with this layer, so a collider on it may overlap others and nobody is
// told.
constexpr Layer kStranger{3};

// Writes down what its object is told: + contact, = stay, - end, ! collision.
struct Recorder : Component {
    std::string log;
    // A test hangs its own action here to change the world in the middle of the reports; the mark
    // is already written when it runs.
    std::function<void(Collider&)> onContact = [](Collider&) {};

    void OnContact(Collider& other) override {
        log += '+';
        onContact(other);
    }
    void OnContactStay(Collider&) override { log += '='; }
    void OnContactEnd(Collider&) override { log += '-'; }
    void OnCollision(Collider&) override { log += '!'; }
};

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() {
        Physics::SetLayersMeet(kGround, kMover);
        Physics::SetLayersMeet(kMover, kMover);
    }

    static Collider& Box(Layer layer, Vec2 position, Vec2 size = {1, 1}, bool trigger = true) {
        SceneObject& object = World::Create("box");
        object.layer = layer;
        object.localPosition = position;
        object.Add<Recorder>();
        auto& collider = object.Add<Collider>();
        collider.SetBox(size);
        collider.isTrigger = trigger;
        return collider;
    }

    // A floor at y = 0 with a wall at x = 5, wound clockwise.
    static Collider& Terrain() {
        Collider& terrain = Box(kGround, {}, {}, false);
        // The point at (0, 0) lies in the middle of the flat floor, so a sliding body has to cross
        // a joint between two edges.
        terrain.SetPolygon({{-9, -2}, {-9, 0}, {0, 0}, {5, 0}, {5, 9}, {9, 9}, {9, -2}});
        return terrain;
    }

    static Rigidbody& Falling(Vec2 position) { return Box(kMover, position, {1, 1}, false).Object().Add<Rigidbody>(); }
    static Recorder& RecorderOf(const Component& part) { return *part.Object().Get<Recorder>(); }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) physics.Step(Time::kFrame);
    }

    // Members go in reverse order: the world and its objects first, while the physics and the
    // templates still exist.
    Templates templates;
    Physics physics;
    World world;
};

TEST_F(PhysicsTest, ABodyLandsOnceRestsExactlyAndSlidesToTheWall) {
    Terrain();
    Rigidbody& body = Falling({-3, 3});
    Step(90);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.03f);
    EXPECT_EQ(body.Velocity(), Vec2{});
    body.SetVelocityX(6);
    Step(60);
    // 60 steps at speed 6 carry it 6 units, from -3 to 3, so the floor takes no speed away.
    EXPECT_NEAR(body.Position().x, 3, 0.01f);
    Step(60);
    // Another 6 units would end at 9, but the wall at 5 holds a box of half width 0.5 at 4.5.
    EXPECT_NEAR(body.Position().x, 4.5f, 0.03f);
    // Floor and wall are one collider, so reaching the wall is no second collision.
    EXPECT_EQ(RecorderOf(body).log, "!");
}

TEST_F(PhysicsTest, AFootOnAChildCarriesItsBodyAndMayBeResized) {
    Terrain();
    auto& body = World::Create("walker").Add<Rigidbody>();
    body.SetPosition({0, 2});
    Collider& foot = Box(kMover, {0, -1}, {0.4f, 0.2f}, false);
    foot.Object().SetParent(&body.Object());
    foot.SetEnabled(false);
    foot.SetEnabled(true);
    Step(60);
    // The foot hangs 1 below the body and is 0.2 high, so its sole is 1.1 below and the body rests
    // there.
    EXPECT_NEAR(body.Position().y, 1.1f, 0.03f);
    // The circle's centre is 0.5 above the foot's origin, so 0.5 below the body; with the radius
    // the sole is at 0.6.
    foot.SetCircle(0.1f, {0, 0.5f});
    Step(60);
    EXPECT_NEAR(body.Position().y, 0.6f, 0.03f);
    EXPECT_EQ(RecorderOf(foot).log.front(), '!');
}

TEST_F(PhysicsTest, AOneWayPlatformLetsThroughFromBelowAndWhileIgnored) {
    Collider& platform = Box(kGround, {0, 2}, {4, 0.3f}, false);
    platform.oneWay = true;
    Rigidbody& body = Falling({0, 0});
    Collider& foot = *body.Object().Get<Collider>();
    body.SetVelocityY(9);
    while (body.Velocity().y > 0) Step();
    EXPECT_EQ(RecorderOf(body).log, "");
    Step(90);
    // The platform's top is at 2 + 0.15, and half the box comes on top of that: 2.65.
    EXPECT_NEAR(body.Position().y, 2.65f, 0.03f);
    EXPECT_EQ(RecorderOf(body).log, "!");

    Physics::IgnoreCollision(foot, platform);
    Step(60);
    EXPECT_LT(body.Position().y, 0);
    // The pair is named the other way round than before, as the order must not matter.
    Physics::IgnoreCollision(platform, foot, false);
    body.SetPosition({0, 4});
    Step(60);
    EXPECT_NEAR(body.Position().y, 2.65f, 0.03f);
}

TEST_F(PhysicsTest, AFootCrossesFromGroundToALevelBridgeAndBackWhereverItsStepsFall) {
    Box(kGround, {}, {}, false).SetPolygon({{-9, -2}, {-9, 0}, {0, 0}, {0, -2}});
    Box(kGround, {1, -0.15f}, {2, 0.3f}, false).oneWay = true;
    Box(kGround, {}, {}, false).SetPolygon({{2, -2}, {2, 0}, {9, 0}, {9, -2}});
    Rigidbody& body = Falling({});
    // A step at 4.5 covers 0.075. The 40 starts, 0.002 apart, spread over 0.078, so the joints at
    // 0 and 2 are met at every phase of a step.
    for (int start = 0; start < 40; ++start) {
        body.SetPosition({-1 - 0.002f * static_cast<float>(start), 0.6f});
        body.SetVelocity({});
        Step(30);
        for (int step = 0; step < 60; ++step) {
            body.SetVelocityX(4.5f);
            Step();
        }
        EXPECT_GT(body.Position().x, 3) << start;
    }
}

TEST_F(PhysicsTest, TriggersReportEveryPhaseAndSwitchingMakesANewContact) {
    Collider& zone = Box(kGround, {0, 0});
    Collider& visitor = Box(kMover, {5, 0});
    Collider& stranger = Box(kStranger, {0, 0});
    Step();
    visitor.SetPosition({0.5f, 0});
    Step(3);
    visitor.SetActive(false);
    visitor.SetActive(true);
    Step();
    visitor.SetPosition({5, 0});
    Step(2);
    // One step of contact, two of staying, a new contact after the switch with no end before it,
    // then one end although two steps follow the move.
    EXPECT_EQ(RecorderOf(zone).log, "+==+-");
    EXPECT_EQ(RecorderOf(visitor).log, "+==+-");
    EXPECT_EQ(RecorderOf(stranger).log, "");
}

TEST_F(PhysicsTest, AShotSwitchedOffByTheOldestTargetReachesNoOther) {
    Collider& older = Box(kGround, {0.2f, 0});
    Collider& younger = Box(kGround, {-0.2f, 0});
    Collider& shot = Box(kMover, {0, 0});
    RecorderOf(older).onContact = [](Collider& other) { other.Object().Destroy(); };
    Step();
    EXPECT_EQ(RecorderOf(shot).log, "");
    // The shot's log is read before this call, while the destroyed object can still be looked at.
    world.EndFrame();
    Step();
    EXPECT_EQ(RecorderOf(older).log, "+");
    EXPECT_EQ(RecorderOf(younger).log, "");
}

TEST_F(PhysicsTest, APushLastsOneStepAndAFastShotNeverTunnels) {
    Collider& wall = Box(kGround, {10, 0}, {0.05f, 4});
    // The starts spread over 0.703, a little more than the 0.667 that a shot covers in one step,
    // so some would leap over a wall 0.05 thick if only end positions were compared.
    for (int i = 0; i < 20; ++i) {
        auto& shot = Box(kMover, {i * 0.037f, 0}, {0.05f, 0.05f}).Object().Add<Rigidbody>();
        shot.gravityScale = 0;
        shot.mass = 9e-5f;
        // 0.216 / 60 / 0.00009 = 40, the speed after one step; had the force lasted longer, the
        // speed would have gone on rising.
        shot.AddForce({0.216f, 0});
        Step(20);
        EXPECT_NEAR(shot.Velocity().x, 40, 0.01f);
        shot.SetActive(false);
        EXPECT_EQ(shot.Velocity(), Vec2{});
    }
    EXPECT_EQ(std::ranges::count(RecorderOf(wall).log, '+'), 20);
}

TEST_F(PhysicsTest, CastsSeeObjectsWhereTheyStandNow) {
    Collider& terrain = Terrain();
    Collider& arm = Box(kMover, {0, 3});
    arm.SetBox({2, 0.2f}, {1, 0});
    const LayerMask all{kGround, kMover};

    EXPECT_EQ(Physics::Raycast({1, 8}, {0, -1}, 1000, all).collider, &arm);
    EXPECT_EQ(Physics::Raycast({1, 8}, {0, -1}, 1000, {kGround}).collider, &terrain);
    // Mirrored, the arm covers x from -2 to 0: the ray at 1 now falls 8 to the floor, and the one
    // at -1 meets the arm's top at 3.1.
    arm.Object().localScale.x = -1;
    EXPECT_NEAR(Physics::Raycast({1, 8}, {0, -1}, 1000, all).distance, 8, 1e-3f);
    EXPECT_NEAR(Physics::Raycast({-1, 8}, {0, -1}, 1000, all).point.y, 3.1f, 1e-3f);
    arm.Object().SetRotation(90);
    // Mirrored and turned, the arm stands upright from y = 3 to 5, and the line from above meets
    // its end.
    EXPECT_NEAR(Physics::Linecast({0, 8}, {0, 0}, all).point.y, 5, 1e-3f);
    arm.SetCircle(0.5f);
    EXPECT_NEAR(Physics::Linecast({-4, 3}, {4, 3}, all).point.x, -0.5f, 1e-3f);
    EXPECT_FALSE(Physics::Linecast({-4, 4}, {4, 4}, all));

    // From inside, and into the hollow of a bent outline.
    EXPECT_EQ(Physics::Linecast({0, -1}, {1, -1}, all).collider, &terrain);
    EXPECT_EQ(Physics::OverlapCircle({7, 4}, 0.1f, all), &terrain);
    EXPECT_EQ(Physics::OverlapCircle({4, 0.1f}, 0.115f, all), &terrain);
    // The circle ends 0.085 above the floor. A hull drawn round the whole outline would cover this
    // hollow and report a hit.
    EXPECT_EQ(Physics::OverlapCircle({4, 0.2f}, 0.115f, all), nullptr);
    std::array<Collider*, 4> found;
    // The circle reaches from -0.5 to 3.5 and meets the floor and the arm; the terrain counts
    // once, however many edges it has.
    EXPECT_EQ(Physics::OverlapCircleAll({0, 1.5f}, 2, all, found).size(), 2u);
}

}  // namespace
}  // namespace zentrix
