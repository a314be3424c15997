#include "support/battle_test.h"

namespace zentrix {
namespace {

using ObjectPools = BattleTest;

TEST_F(ObjectPools, GrowOnDemandHandOutTheFirstFreeCopyAndOutliveTheScenes) {
    Start();
    ObjectPooler* pool = Pools().hitMachinePooler;
    const int size = pool->Object().ChildCount();
    for (int i = 0; i <= size; ++i) pool->Spawn({});
    EXPECT_EQ(InUse(pool), size + 1);
    pool->Object().Child(3).SetActive(false);
    EXPECT_EQ(&pool->GetPooledObject(), &pool->Object().Child(3));

    SceneManager::Load(1);
    driver.Step(2);
    EXPECT_EQ(World::FindAll<ObjectPoolerManager>().size(), 1u);
    EXPECT_EQ(Pools().hitMachinePooler, pool);
    EXPECT_FALSE(pool->CheckPoolerObjectActive());
}

}  // namespace
}  // namespace zentrix
