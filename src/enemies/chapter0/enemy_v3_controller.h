#pragma once

#include "enemies/base/enemy_base.h"

namespace zentrix {

// The bomber: crosses the view to the left, dropping bombs as it goes.
class EnemyV3Controller : public EnemyBase {
public:
    EnemyV3Controller() : EnemyBase(EnemyType::enemyv3) {}

    void Active() override;

private:
    void Act(float deltaTime) override;
};

}  // namespace zentrix
