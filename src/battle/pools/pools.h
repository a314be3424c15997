/*
 * Gives the rest of the game its access to the object pools. Callers reach a manager through
 * Pools() or TypedPools(), pick a field, and borrow a copy from that pool. The plain manager holds
 * pools whose copies can be placed and switched on directly, while the other holds pools with
 * getters for a component to set up first. Fields are null until OnCreate of the first manager of
 * that kind has run, and a new field also needs a row in the matching table of pools.cpp.
 */
#pragma once

#include <vector>

#include "battle/pools/object_pooler.h"

namespace zentrix {

// Both managers are built once and outlive every scene. A pool copies assets/templates/pools/<its name>.json.
class PoolManager : public Component {
public:
    // Holds the same pools as the named fields of the derived manager, in the order of its table.
    // The common base type lets both managers share ClearAllPool.
    std::vector<ObjectPooler*> AllPool;

    // Whoever still holds a borrowed copy should let go of it after this call, because the next
    // request may lend it to someone else.
    void ClearAllPool();
};

class ObjectPoolerManager : public PoolManager {
public:
    // Set by the first manager's OnCreate. A later manager finds it set and destroys its own
    // object.
    static inline Handle<ObjectPoolerManager> Instance;

    // Its object in the scene is called bulletPooler, while the objects of bulletW2Pooler to
    // bulletW6Pooler bear the names of their fields.
    ObjectPooler* bulletW1Pooler = nullptr;
    ObjectPooler* bulletW2Pooler = nullptr;
    ObjectPooler* bulletW3Pooler = nullptr;
    ObjectPooler* bulletW4Pooler = nullptr;  // the fan of W5
    ObjectPooler* bulletW5Pooler = nullptr;  // the rocket of W6
    ObjectPooler* bulletW6Pooler = nullptr;  // the electric shot of W4
    ObjectPooler* grenadePooler = nullptr;
    ObjectPooler* effectGrenadePooler = nullptr;
    ObjectPooler* slowArenaGrenadeEnemy4Pooler = nullptr;
    ObjectPooler* effectExploBulletEnemyV1Pooler = nullptr;
    // Its object is named enemyExploPooler, like that of the field enemyExploPooler, so tell the
    // two pools apart by field and not by object name.
    ObjectPooler* enemyMachineExploPooler = nullptr;
    // Starts with a single copy. A request made while that one is still switched on adds a second.
    ObjectPooler* boss1ExploPooler = nullptr;
    ObjectPooler* explofuel1Pooler = nullptr;
    ObjectPooler* explofuel2Pooler = nullptr;
    ObjectPooler* explowoodPooler = nullptr;
    ObjectPooler* explobulletenemy2Pooler = nullptr;
    ObjectPooler* hitMachinePooler = nullptr;
    ObjectPooler* exploMiniBoss1Pooler = nullptr;
    ObjectPooler* enemyExploPooler = nullptr;
    ObjectPooler* effectbosswhendiePooler = nullptr;
    ObjectPooler* hitshieldEffectPooler = nullptr;
    ObjectPooler* explopoisionPooler = nullptr;
    ObjectPooler* poisionArenaPooler = nullptr;
    ObjectPooler* exploGunBoss2Pooler = nullptr;
    ObjectPooler* effectSmokeBoss2Pooler = nullptr;
    ObjectPooler* exploBoss2DiePooler = nullptr;
    ObjectPooler* exploBeforeBoss2DiePooler = nullptr;
    ObjectPooler* targetboomPooler = nullptr;
    ObjectPooler* exploBulletW5Pooler = nullptr;
    ObjectPooler* bulletUAVPooler = nullptr;
    ObjectPooler* exploPlanePooler = nullptr;
    // MayBayController takes a copy about every 0.2 seconds during its attack, so the ten starting
    // copies last for some two seconds before one must be free again or the pool grows.
    ObjectPooler* boomPlanePooler = nullptr;
    // NPCController::Shoot takes one copy a second while it has targets, turned toward its aim.
    ObjectPooler* bulletnpcPooler = nullptr;

    void OnCreate() override;
    // Saves the game.
    void OnQuit() override;
};

class ObjectPoolManagerHaveScript : public PoolManager {
public:
    // Separate from the plain manager's Instance, so either manager can exist without the other.
    static inline Handle<ObjectPoolManagerHaveScript> Instance;

    // Here and for the fields below, the getter must suit the template: one that asks for a
    // component the copy lacks throws ContentError.
    ObjectPoolerHaveScript* numberDamgageTextPooler = nullptr;
    ObjectPoolerHaveScript* bullet3EnemyBasepooler = nullptr;
    ObjectPoolerHaveScript* grenade4EnemyBasepooler = nullptr;
    ObjectPoolerHaveScript* bulletEnemyV1Pooler = nullptr;
    ObjectPoolerHaveScript* boomEnemyV3Pooler = nullptr;
    ObjectPoolerHaveScript* rocketEnemyV2Pooler = nullptr;
    ObjectPoolerHaveScript* rocketMiniBoss1Pooler = nullptr;
    ObjectPoolerHaveScript* bulletBoss1Pooler = nullptr;
    ObjectPoolerHaveScript* bulletEnemy2Pooler = nullptr;
    ObjectPoolerHaveScript* bulletEnemy6Pooler = nullptr;
    ObjectPoolerHaveScript* enemy1Pooler = nullptr;
    ObjectPoolerHaveScript* enemy5Pooler = nullptr;
    ObjectPoolerHaveScript* bulletEnemyEN0Pooler = nullptr;
    ObjectPoolerHaveScript* enemyN1Pooler = nullptr;
    ObjectPoolerHaveScript* enemyN2Pooler = nullptr;
    ObjectPoolerHaveScript* enemyM2Pooler = nullptr;
    ObjectPoolerHaveScript* enemyN0Pooler = nullptr;
    ObjectPoolerHaveScript* grenadeN3Pooler = nullptr;
    ObjectPoolerHaveScript* bulletMiniBoss2Pooler = nullptr;
    ObjectPoolerHaveScript* superBulletMiniBoss2Pooler = nullptr;
    ObjectPoolerHaveScript* bulletMachinegunBoss2Pooler = nullptr;
    ObjectPoolerHaveScript* rocketBoss2Pooler = nullptr;
    ObjectPoolerHaveScript* grenadeenemyBoss2Pooler = nullptr;
    ObjectPoolerHaveScript* bulletenergyBoss2Pooler = nullptr;
    ObjectPoolerHaveScript* gunItemPooler = nullptr;
    ObjectPoolerHaveScript* itemHealthPooler = nullptr;
    ObjectPoolerHaveScript* itemCoinPooler = nullptr;
    ObjectPoolerHaveScript* rocketMiniBoss3Pooler = nullptr;
    ObjectPoolerHaveScript* energyMNB3BasePooler = nullptr;
    ObjectPoolerHaveScript* quacauluaBoss3Pooler = nullptr;
    ObjectPoolerHaveScript* tialuaBoss3Pooler = nullptr;
    ObjectPoolerHaveScript* rocketBoss3Pooler = nullptr;
    ObjectPoolerHaveScript* chainlightningPooler = nullptr;
    ObjectPoolerHaveScript* itemItemDropPooler = nullptr;

    void OnCreate() override;
};

// Needs a living manager, as the handle is dereferenced without a test. Code that may run earlier
// should test Instance first, as ClearAllPools does.
inline ObjectPoolerManager& Pools() {
    return *ObjectPoolerManager::Instance;
}
// The same condition holds here, for the other manager's Instance.
inline ObjectPoolManagerHaveScript& TypedPools() {
    return *ObjectPoolManagerHaveScript::Instance;
}

// Gives back everything borrowed from either manager, if they exist yet.
void ClearAllPools();

}  // namespace zentrix
