/*
 * Checks that pools grow when every copy is out, reuse freed copies, survive a scene load with all
 * copies returned, and can work without a template.
 */
#include "support/battle_test.h"

namespace zentrix {
namespace {

using ObjectPools = BattleTest;

TEST_F(ObjectPools, GrowOnDemandHandOutTheFirstFreeCopyAndOutliveTheScenes) {
    Start();
    ObjectPooler* pool = Pools().hitMachinePooler;
    const int size = pool->Object().ChildCount();
    // Runs size + 1 times, so the last spawn finds no free copy and has to add one.
    for (int i = 0; i <= size; ++i) pool->Spawn({});
    EXPECT_EQ(InUse(pool), size + 1);
    // Frees one copy among busy ones; it must be handed out again before the pool grows.
    pool->Object().Child(3).SetActive(false);
    EXPECT_EQ(&pool->GetPooledObject(), &pool->Object().Child(3));

    SceneManager::Load(1);
    driver.Step(2);
    EXPECT_EQ(World::FindAll<ObjectPoolerManager>().size(), 1u);
    EXPECT_EQ(Pools().hitMachinePooler, pool);
    EXPECT_FALSE(pool->CheckPoolerObjectActive());
}

TEST_F(ObjectPools, OneWithoutATemplateLendsPlaceholdersWithTheComponentsAskedFor) {
    driver.Step();
    auto& pool = World::Create("Spare").Add<ObjectPooler>();
    pool.Initialize(1, {[](SceneObject& copy) { copy.Add<DestroyAll>(); }});
    const SceneObject& copy = pool.GetPooledObject();
    EXPECT_EQ(copy.name, "Spare PooledObject");
    EXPECT_FALSE(copy.IsActiveSelf());
    EXPECT_TRUE(copy.Get<DestroyAll>());
}

}  // namespace
}  // namespace zentrix
