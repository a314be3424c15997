#pragma once

#include "enemies/base/auto_target.h"

namespace zentrix {

class ObjectPooler;
class PartedBoss;

// A piece of a boss that is shot off. It can be hit while it is switched on, and passes every hit on to its boss.
class BossPart : public AutoTarget {
public:
    void ReadFields(Fields& fields) override;
    void OnContact(Collider& other) override;
    void TakeDamage(float damage, bool crit = false, bool iamGunboss = false, bool takedamagebyrocket = false) override;

    // Switches it on and offers it to the auto-aim. May be repeated.
    void Expose();

private:
    virtual ObjectPooler& Blast() const = 0;
    void Dead();

    PartedBoss* myEnemyBase_ = nullptr;
    SceneObject* effectsmoke_ = nullptr;  // burns where the part was
};

class GunBoss2 : public BossPart {
    ObjectPooler& Blast() const override;
};

class GunMiniBoss2 : public BossPart {
    ObjectPooler& Blast() const override;
};

}  // namespace zentrix
