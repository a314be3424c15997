#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace zentrix {

class BulletEnemy;
class ChainLightning;
class EnemyBase;
class ItemBase;
class NumberDamageTextController;

// Copies of one template, which are borrowed by switching them on and given back by switching them off.
class ObjectPooler : public Component {
public:
    // Adds one kind of component to an object.
    using ComponentKind = void (*)(SceneObject&);

    // The template's name. Without one, the copies are empty placeholders.
    std::string PooledObject;
    SceneObject* Parent = nullptr;  // of the copies; by default the pool's own object

    void Initialize(int length, std::vector<ComponentKind> componentsToAdd = {});

    // The first free copy, still switched off; a pool that has none grows by one.
    SceneObject& GetPooledObject();
    // A copy placed and switched on.
    SceneObject& Spawn(Vec2 position, float degrees = 0);

    void DisableAllObject();
    bool CheckPoolerObjectActive() const;

private:
    SceneObject& MakeCopy();

    std::vector<SceneObject*> pooledObjects_;
    std::vector<ComponentKind> componentsToAdd_;
};

// A pool whose copies are set up through one of their components before they are switched on.
class ObjectPoolerHaveScript : public ObjectPooler {
public:
    NumberDamageTextController& GetNumberDamageTextPooledObject();
    BulletEnemy& GetBulletEnemyPooledObject();
    EnemyBase& GetEnemyPooledObject();
    ItemBase& GetItemPooledObject();
    ChainLightning& GetChainLightningPooledObject();

private:
    template <class T>
    T& GetPooled();
};

}  // namespace zentrix
