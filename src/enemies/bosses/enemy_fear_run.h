#pragma once

#include "engine/core/component.h"

namespace zentrix {

class MiniBoss3Controller;
class Rigidbody;

// A minion that runs from the desert's mini-boss until it is out of sight. The captive has no body, and rides along.
class EnemyFearRun : public Component {
public:
    void ReadFields(Fields& fields) override;
    void OnFrame(float deltaTime) override;

    // Leaves its master's list and switches off.
    void Vanish();

private:
    Handle<MiniBoss3Controller> myEnemy_;
    Rigidbody* rid_ = nullptr;
    float speed_ = 2;
};

}  // namespace zentrix
