/*
 * Moves a hero about and checks where the following camera comes to rest, how often a zone reports
 * being entered, and that a shake dies down to the same place. A second test walks along a curved
 * path in small steps to see that equal distances along it are equal distances in space.
 */
#include "engine/graphics/camera_rig.h"

#include "engine/graphics/path.h"
#include "support/engine_test.h"

namespace zentrix {
namespace {

using CameraRigTest = EngineTest;

TEST_F(CameraRigTest, FollowsWithinItsBoundariesAndEntersEachZoneOnce) {
    SceneObject& hero = World::Create("hero");
    auto& zone = World::Create("zone").Add<CameraZone>();
    zone.SetPosition({10, 0});
    zone.RightBoundary = 15;
    auto& rig = World::Create("camera").Add<CameraRig>();
    int entries = 0;
    rig.zoneEntered.Connect(*this, [&entries](CameraZone&) { ++entries; });
    rig.Follow(hero);
    Wait(2);
    EXPECT_NEAR(rig.Position().x, 3, 1e-3);

    for (const float x : {12.0f, 5.0f, 40.0f}) {
        hero.SetPosition({x, 0});
        Wait(2);
    }
    EXPECT_EQ(entries, 1);
    const Vec2 rest = rig.Position();
    // The zone sits at x = 10 and its boundary lies 15 further, at 25. The camera stops half a
    // view's width, 8.889, short of it, at about 16.11, though the hero is at 40.
    EXPECT_NEAR(rest.x, 25 - 8.889, 1e-2);

    rig.Shake(1);
    Step(3);
    EXPECT_GT(Distance(rig.Position(), rest), 0.05);
    Wait(1);
    EXPECT_FALSE(rig.IsShaking());
    EXPECT_NEAR(Distance(rig.Position(), rest), 0, 1e-3);
}

using PathTest = EngineTest;

TEST_F(PathTest, IsTravelledEvenlyAndStopsAtItsEnd) {
    auto& path = World::Create("path").Add<Path>();
    path.SetPoints({{0, 0}, {2, 1}, {10, -1}, {14, 3}});
    for (float at = 0; at + 0.1f < path.Length(); at += 0.1f) {
        EXPECT_NEAR(Distance(path.PointAt(at), path.PointAt(at + 0.1f)), 0.1, 0.005);
    }
    // A distance beyond the length gives the end point, not a point further on.
    EXPECT_EQ(path.PointAt(1000), path.EndPoint());
    EXPECT_NEAR(Distance(path.EndPoint(), {14, 3}), 0, 1e-4);
}

}  // namespace
}  // namespace zentrix
