#pragma once

#include "engine/core/component.h"

namespace zentrix {

class Rigidbody;

// A shot of the hero, the drone or the companion. What it hits decides what the hit does.
class Bullet : public Component {
public:
    enum class TYPE { NORMAL, TARGET };

    Vec2 dir;  // the point that a rocket turns to

    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnFrame(float deltaTime) override;

private:
    Task FlyAsRocket(float speed);
    void Push(Vec2 force);

    Rigidbody* rid_ = nullptr;
    TYPE type_ = TYPE::NORMAL;
    bool uav_ = false;  // flies the same whatever gun the hero holds
    float existtime_ = 0;
};

// Fans a shotgun shell's pellets, its children, out along their own directions.
class PelletSpread : public Component {
public:
    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnFixedStep(float deltaTime) override;

private:
    float speed_ = 0;
};

}  // namespace zentrix
