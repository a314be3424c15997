/*
 * Lends out copies of a template and tells free from borrowed by their active flag alone, with no
 * separate list of free ones. Initialize makes a first stock, and GetPooledObject searches it and
 * adds a copy when all are in use. The typed getters fetch a component from a copy that is still
 * off, which leaves the caller to set it up and switch it on.
 */
#include "battle/pools/object_pooler.h"

#include <algorithm>

#include "battle/display/number_damage_text_controller.h"
#include "battle/pickups/items.h"
#include "battle/weapons/chain_lightning.h"
#include "enemies/base/bullet_enemy.h"
#include "enemies/base/enemy_base.h"
#include "engine/core/assets.h"
#include "engine/core/templates.h"

namespace zentrix {

void ObjectPooler::Initialize(int length, std::vector<ComponentKind> componentsToAdd) {
    // Stored before the loop because MakeCopy reads it, both now and whenever the pool grows
    // later.
    componentsToAdd_ = std::move(componentsToAdd);
    pooledObjects_.clear();
    for (int i = 0; i < length; ++i) MakeCopy();
}

SceneObject& ObjectPooler::MakeCopy() {
    SceneObject& parent = Parent ? *Parent : Object();
    SceneObject& copy = PooledObject.empty() ? parent.AddChild(Object().name + " PooledObject", false)
                                             : Templates::InstantiateOff(PooledObject, &parent);
    for (const ComponentKind add : componentsToAdd_) add(copy);
    return *pooledObjects_.emplace_back(&copy);
}

// A copy counts as borrowed once it is switched on. Two calls in a row without that return the
// same copy.
SceneObject& ObjectPooler::GetPooledObject() {
    for (SceneObject* copy : pooledObjects_) {
        if (!copy->IsActiveSelf()) return *copy;
    }
    return MakeCopy();
}

SceneObject& ObjectPooler::Spawn(Vec2 position, float degrees) {
    SceneObject& copy = GetPooledObject();
    // Placed before it is switched on, so that code run by the switch already finds the new
    // position and rotation.
    copy.SetPosition(position);
    copy.SetRotation(degrees);
    copy.SetActive(true);
    return copy;
}

void ObjectPooler::DisableAllObject() {
    // By index: a copy that is switched off may borrow another.
    for (std::size_t i = 0; i < pooledObjects_.size(); ++i) pooledObjects_[i]->SetActive(false);
}

bool ObjectPooler::CheckPoolerObjectActive() const {
    return std::ranges::any_of(pooledObjects_, &SceneObject::IsActiveSelf);
}

template <class T>
T& ObjectPoolerHaveScript::GetPooled() {
    T* component = GetPooledObject().Get<T>();
    // The getters return references and so cannot report a missing component as null.
    if (!component) throw ContentError("the template of " + Object().name + " lacks the component of its pool");
    return *component;
}

NumberDamageTextController& ObjectPoolerHaveScript::GetNumberDamageTextPooledObject() {
    return GetPooled<NumberDamageTextController>();
}
BulletEnemy& ObjectPoolerHaveScript::GetBulletEnemyPooledObject() {
    return GetPooled<BulletEnemy>();
}
EnemyBase& ObjectPoolerHaveScript::GetEnemyPooledObject() {
    return GetPooled<EnemyBase>();
}
ItemBase& ObjectPoolerHaveScript::GetItemPooledObject() {
    return GetPooled<ItemBase>();
}
ChainLightning& ObjectPoolerHaveScript::GetChainLightningPooledObject() {
    return GetPooled<ChainLightning>();
}

}  // namespace zentrix
