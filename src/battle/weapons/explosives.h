#pragma once

#include "engine/core/component.h"

namespace zentrix {

class Rigidbody;

// The hero's grenade. It rises through platforms and bursts on what it comes down on.
class Grenade : public Component {
public:
    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnFrame(float deltaTime) override;
    void OnContact(Collider& other) override;

private:
    void HitGrenade();

    Rigidbody* rid_ = nullptr;
    float force_ = 0;
};

// A bomb of the plane.
class BoomPlane : public Component {
public:
    void OnFrame(float deltaTime) override;
    void OnContact(Collider& other) override;
};

// Lets a blast hurt only in its first moments, while its smoke lingers.
class BlastArea : public Component {
public:
    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override { StartTask(Flare()); }

private:
    Task Flare();

    // A grenade's core hurts after its wave, which alone is credited with the kills.
    float delay_ = 0;
};

// Marks the blast of a hero's skill.
class SkillCharDamage : public Component {};

}  // namespace zentrix
