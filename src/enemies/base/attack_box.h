#pragma once

#include "engine/core/component.h"

namespace zentrix {

class EnemyBase;

// A trigger below an enemy that hurts the hero or the companion while its owner keeps it switched on.
class AttackBox : public Component {
public:
    EnemyBase* myEnemy = nullptr;
    int index = 0;  // 0 deals the owner's first damage, 1 its second
    bool critHit = false;
    bool stun = false;
    bool isflame = false;  // switches itself off after a hit

    void ReadFields(Fields& fields) override;
    void OnContact(Collider& other) override;
};

}  // namespace zentrix
