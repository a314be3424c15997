#pragma once

#include <optional>

namespace zentrix {

class SceneObject;

// What the weapons of the hero's side do to whatever they touch, be it an enemy or a barrier.

struct ShotImpact {
    float damage = 0;
    bool mayCrit = false;  // only the hero's own shots do
};

// Uses the shot up, unless it pierces. A rocket bursts instead of hurting, and leaves the damage to its blast.
std::optional<ShotImpact> SpendShot(SceneObject& shot);

// Of a grenade, a barrel or one of the plane's bombs.
float BlastDamage(const SceneObject& blast);

}  // namespace zentrix
