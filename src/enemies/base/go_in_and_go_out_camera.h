#pragma once

#include "engine/core/component.h"

namespace zentrix {

class EnemyBase;

// On the object that draws an enemy: makes it a target, and lets it hold the camera, when it comes into view.
class GoInAndGoOutCamera : public Component {
public:
    EnemyBase* myEnemyBase = nullptr;
    bool enemyNotJoinAutoTarget = false;
    bool frameOn = false;  // arms the enemy's flame

    void ReadFields(Fields& fields) override;
    void OnEnterView() override;
    void OnLeaveView() override;
};

}  // namespace zentrix
