#pragma once

#include "engine/core/component.h"

namespace zentrix {

// What the hero's side can aim at and hurt: an enemy, or a part of a boss. Its origin is the middle of its body.
class AutoTarget : public Component {
public:
    bool incam = false;
    float currentHealth = 0;
    // Of an enemy: its group in the enemy table. Of a boss's part: its number.
    int index = 0;

    Vec2 Origin() const { return Position(); }

    // `iamGunboss` marks damage that a part passes on to its boss, which shows no number of its own.
    virtual void TakeDamage(float damage, bool crit = false, bool iamGunboss = false,
                            bool takedamagebyrocket = false) = 0;

protected:
    // Turns the touch of a shot, a blast or a melee swing into damage, with its labels and kill reports.
    void TakeHit(Collider& source);
    virtual void OnGrenadeKill();

    void SpawnNumberDamageText(float damage, bool crit) const;
    // The grey word for a hit that a shield refused.
    void SpawnNumberMissionText() const;
    void SpawnHitEffect() const;
    // A random point up to `spread` from the origin on each axis.
    Vec2 PointNearOrigin(float spread) const;

private:
    void TakeShot(SceneObject& shot);
    void TakeBlast(const SceneObject& blast);
    void TakeSwing();
};

}  // namespace zentrix
