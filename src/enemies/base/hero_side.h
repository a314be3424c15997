#pragma once

#include "engine/core/component.h"

namespace zentrix {

Vec2 HeroPosition();
// True for the hero, and false for the companion, which shares its layer.
bool IsHero(const Collider& collider);
// Hurts the hero or the companion, if the collider is one of the two.
bool HurtHeroSide(Collider& other, float damage);

}  // namespace zentrix
