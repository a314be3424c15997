#pragma once

#include "engine/core/component.h"

namespace zentrix {

class Rigidbody;

// The plane: drops the hero in at the start, and flies the second hero's bombing run.
class MayBayController : public Component {
public:
    float damageboom = 0;
    bool isAttack = false;

    void ReadFields(Fields& fields) override;
    void OnFrame(float deltaTime) override;

    void Begin(Vec2 pos, bool begin, float speed);

private:
    void DropPassengers();

    Rigidbody* rid_ = nullptr;
    bool isBegin_ = false;
    bool isSpawnPlayer_ = false;
    float timeAttack_ = 0;
};

}  // namespace zentrix
