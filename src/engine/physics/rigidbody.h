#pragma once

#include "engine/core/component.h"

class b2Body;

namespace zentrix {

// Moves its object by a velocity, under gravity; it never turns it. Solid colliders on the object and below it stop it.
// Setting the object's position moves the body too. Switching off clears the velocity; one set while off is kept.
class Rigidbody final : public Component {
public:
    float gravityScale = 1;
    float mass = 1;
    // The share of its velocity that it loses in a second.
    float drag = 0;

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void SetVelocityX(float x) { velocity_.x = x; }
    void SetVelocityY(float y) { velocity_.y = y; }
    // A push that lasts the next step: the velocity changes by force / mass x the step's length.
    void AddForce(Vec2 force) { force_ += force; }

    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    friend class Physics;
    friend class Solver;

    Vec2 velocity_;
    Vec2 force_;
    // How far the last step carried it.
    Vec2 motion_;
    b2Body* body_ = nullptr;
};

}  // namespace zentrix
