/*
 * Builds the game's object pools from two tables and empties them on request. Each row ties a
 * manager's field to a template name and a starting number of copies. StartManager walks the rows,
 * makes a child object with a pooler for each, and stores the pool both in its field and in
 * AllPool. Clearing goes through AllPool, so a new row needs no further code there.
 */
#include "battle/pools/pools.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace zentrix {
namespace {

// The field's type and the component that StartManager adds come from the same Pooler parameter,
// so a row whose field is of another pool type does not compile.
template <class Manager, class Pooler>
struct PoolRow {
    // A pointer to member names the field without needing a manager, which lets the tables be
    // constants. StartManager applies it to the real manager later.
    Pooler* Manager::*field;
    const char* name;  // of the template
    // A starting stock and no limit: the pool makes another copy when all of these are in use.
    int copies;
    const char* objectName = nullptr;  // where it is not the name followed by "Pooler"
};

using Plain = ObjectPoolerManager;
// A field of the manager without a row here stays null, since the rows are what StartManager fills
// the fields from.
constexpr PoolRow<Plain, ObjectPooler> kPlainPools[] = {
    {&Plain::bulletW1Pooler, "bulletW1", 10, "bulletPooler"},
    {&Plain::bulletW2Pooler, "bulletW2", 10},
    {&Plain::bulletW3Pooler, "bulletW3", 10},
    {&Plain::bulletW4Pooler, "bulletW4", 10},
    {&Plain::bulletW5Pooler, "bulletW5", 10},
    {&Plain::bulletW6Pooler, "bulletW6", 10},
    {&Plain::grenadePooler, "grenade", 3},
    {&Plain::effectGrenadePooler, "effectGrenade", 3},
    {&Plain::slowArenaGrenadeEnemy4Pooler, "slowArenaGrenadeEnemy4", 5},
    {&Plain::effectExploBulletEnemyV1Pooler, "effectExploBulletEnemyV1", 5},
    {&Plain::enemyMachineExploPooler, "enemyMachineExplo", 10, "enemyExploPooler"},
    {&Plain::boss1ExploPooler, "boss1Explo", 1},
    {&Plain::explofuel1Pooler, "explofuel1", 10},
    {&Plain::explofuel2Pooler, "explofuel2", 10},
    {&Plain::explowoodPooler, "explowood", 10},
    {&Plain::explobulletenemy2Pooler, "explobulletenemy2", 10},
    {&Plain::hitMachinePooler, "hitMachine", 10},
    {&Plain::exploMiniBoss1Pooler, "exploMiniBoss1", 1},
    {&Plain::enemyExploPooler, "enemyExplo", 10},
    {&Plain::effectbosswhendiePooler, "effectbosswhendie", 5},
    {&Plain::hitshieldEffectPooler, "hitshieldEffect", 10},
    {&Plain::explopoisionPooler, "explopoision", 5},
    {&Plain::poisionArenaPooler, "poisionArena", 5},
    {&Plain::exploGunBoss2Pooler, "exploGunBoss2", 3},
    {&Plain::effectSmokeBoss2Pooler, "effectSmokeBoss2", 6},
    {&Plain::exploBoss2DiePooler, "exploBoss2Die", 1},
    {&Plain::exploBeforeBoss2DiePooler, "exploBeforeBoss2Die", 6},
    {&Plain::targetboomPooler, "targetboom", 4},
    {&Plain::exploBulletW5Pooler, "exploBulletW5", 6},
    {&Plain::bulletUAVPooler, "bulletUAV", 10},
    {&Plain::exploPlanePooler, "exploPlane", 10},
    {&Plain::boomPlanePooler, "boomPlane", 10},
    {&Plain::bulletnpcPooler, "bulletnpc", 10},
};

using Typed = ObjectPoolManagerHaveScript;
// Two rows give an object name because their fields end in a small "pooler", which the default
// ending would not produce.
constexpr PoolRow<Typed, ObjectPoolerHaveScript> kTypedPools[] = {
    {&Typed::numberDamgageTextPooler, "numberDamgageText", 20},
    {&Typed::bullet3EnemyBasepooler, "bullet3EnemyBase", 7, "bullet3EnemyBasepooler"},
    {&Typed::grenade4EnemyBasepooler, "grenade4EnemyBase", 5, "grenade4EnemyBasepooler"},
    {&Typed::bulletEnemyV1Pooler, "bulletEnemyV1", 5},
    {&Typed::boomEnemyV3Pooler, "boomEnemyV3", 5},
    {&Typed::rocketEnemyV2Pooler, "rocketEnemyV2", 5},
    {&Typed::rocketMiniBoss1Pooler, "rocketMiniBoss1", 5},
    {&Typed::bulletBoss1Pooler, "bulletBoss1", 5},
    {&Typed::bulletEnemy2Pooler, "bulletEnemy2", 10},
    {&Typed::bulletEnemy6Pooler, "bulletEnemy6", 6},
    {&Typed::enemy1Pooler, "enemy1", 6},
    {&Typed::enemy5Pooler, "enemy5", 6},
    {&Typed::bulletEnemyEN0Pooler, "bulletEnemyEN0", 10},
    {&Typed::enemyN1Pooler, "enemyN1", 6},
    {&Typed::enemyN2Pooler, "enemyN2", 6},
    {&Typed::enemyM2Pooler, "enemyM2", 6},
    {&Typed::enemyN0Pooler, "enemyN0", 10},
    {&Typed::grenadeN3Pooler, "grenadeN3", 6},
    {&Typed::bulletMiniBoss2Pooler, "bulletMiniBoss2", 8},
    {&Typed::superBulletMiniBoss2Pooler, "superBulletMiniBoss2", 6},
    {&Typed::bulletMachinegunBoss2Pooler, "bulletMachinegunBoss2", 6},
    {&Typed::rocketBoss2Pooler, "rocketBoss2", 6},
    {&Typed::grenadeenemyBoss2Pooler, "grenadeenemyBoss2", 3},
    {&Typed::bulletenergyBoss2Pooler, "bulletenergyBoss2", 6},
    {&Typed::gunItemPooler, "gunItem", 6},
    {&Typed::itemHealthPooler, "itemHealth", 6},
    {&Typed::itemCoinPooler, "itemCoin", 6},
    {&Typed::rocketMiniBoss3Pooler, "rocketMiniBoss3", 6},
    {&Typed::energyMNB3BasePooler, "energyMNB3Base", 2},
    {&Typed::quacauluaBoss3Pooler, "quacauluaBoss3", 4},
    {&Typed::tialuaBoss3Pooler, "tialuaBoss3", 7},
    {&Typed::rocketBoss3Pooler, "rocketBoss3", 10},
    {&Typed::chainlightningPooler, "chainlightning", 5},
    {&Typed::itemItemDropPooler, "itemItemDrop", 3},
};

// The first manager of a kind builds its pools and stays; a later one removes itself.
template <class Manager, class Pooler, std::size_t N>
void StartManager(Manager& manager, const PoolRow<Manager, Pooler> (&rows)[N]) {
    SceneObject& object = manager.Object();
    // Tested before anything is built, so a surplus manager makes no pools and leaves Instance
    // pointing to the first.
    if (Manager::Instance) return object.Destroy();
    Manager::Instance = &manager;
    for (const auto& row : rows) {
        // The row "bulletW2" gives an object "bulletW2Pooler". The row "bulletW1" names its object
        // "bulletPooler", yet its template is still "pools/bulletW1".
        const std::string name = row.objectName ? row.objectName : fmt::format("{}Pooler", row.name);
        Pooler& pool = object.AddChild(name).template Add<Pooler>();
        // Has to come before Initialize, which makes the copies from this name and would make
        // empty placeholders without it.
        pool.PooledObject = fmt::format("pools/{}", row.name);
        pool.Initialize(row.copies);
        // The field is for callers who want this one pool, and AllPool is for clearing them all
        // alike.
        manager.*row.field = &pool;
        manager.AllPool.push_back(&pool);
    }
    // The pools are children of this object and their copies are children of the pools, as no
    // Parent is set. Keeping the manager therefore keeps them all.
    object.KeepAcrossScenes();
}

}  // namespace

void PoolManager::ClearAllPool() {
    // Copies are switched off and not destroyed, so the pools keep their size, including what they
    // have grown by.
    for (ObjectPooler* pool : AllPool) pool->DisableAllObject();
}

void ObjectPoolerManager::OnCreate() {
    StartManager(*this, kPlainPools);
}

void ObjectPoolerManager::OnQuit() {
    // The controller may not exist when the game quits, and then there is nothing to save through.
    if (DataController::instance) DataController::instance->SaveData();
    Log::Error("quit");
}

void ObjectPoolManagerHaveScript::OnCreate() {
    StartManager(*this, kTypedPools);
}

void ClearAllPools() {
    // Pools() and TypedPools() dereference their Instance untested, so each manager is checked
    // here first, independently of the other.
    if (ObjectPoolerManager::Instance) Pools().ClearAllPool();
    if (ObjectPoolManagerHaveScript::Instance) TypedPools().ClearAllPool();
}

}  // namespace zentrix
