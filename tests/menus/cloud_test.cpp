/*
 * Checks that a moving cloud reaches its target in the given time and then jumps back to its
 * starting place.
 */
#include "menus/main/cloud_moving.h"

#include "engine/platform/scene_manager.h"
#include "support/engine_test.h"

namespace zentrix {
namespace {

using CloudTest = EngineTest;

TEST_F(CloudTest, RestartsWhereTheScenePlacedIt) {
    SceneObject* cloud = nullptr;
    SceneManager::Get().Add("menu", [&] {
        cloud = &World::Create("Cloud");
        cloud->localPosition = {-30, 5};
        cloud->Add<CloudMoving>(Vec2{70, 5}, 10);
    });
    SceneManager::Load(0);
    // The way from -30 to 70 is 100 units, covered in 10 seconds.
    Wait(10);
    EXPECT_LT(Distance(cloud->localPosition, {70, 5}), 0.1f);
    Step();
    EXPECT_LT(Distance(cloud->localPosition, {-30, 5}), 0.2f);
}

}  // namespace
}  // namespace zentrix
