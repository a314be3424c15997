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

void ObjectPooler::Initialize(std::string templateName, int length) {
    templateName_ = std::move(templateName);
    // TODO: drop this once every pool has its template.
    if (!Templates::Exists(templateName_)) return;
    for (int i = 0; i < length; ++i) MakeCopy();
}

SceneObject& ObjectPooler::MakeCopy() {
    return Templates::InstantiateOff(templateName_, &Object());
}

SceneObject& ObjectPooler::GetPooledObject() {
    for (const auto& copy : Object().Children()) {
        if (!copy->IsActiveSelf()) return *copy;
    }
    return MakeCopy();
}

SceneObject& ObjectPooler::Spawn(Vec2 position, float degrees) {
    SceneObject& copy = GetPooledObject();
    copy.SetPosition(position);
    copy.SetRotation(degrees);
    copy.SetActive(true);
    return copy;
}

void ObjectPooler::DisableAllObject() {
    for (int i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(false);
}

bool ObjectPooler::CheckPoolerObjectActive() const {
    return std::ranges::any_of(Object().Children(), [](const auto& copy) { return copy->IsActiveSelf(); });
}

template <class T>
T& ObjectPoolerHaveScript::GetPooled() {
    T* component = GetPooledObject().Get<T>();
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
