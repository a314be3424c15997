#pragma once

#include <cstdint>

#include "engine/core/layer.h"

namespace zentrix {

enum class Layer : std::uint8_t {
    Default = 0,    // meets nothing
    Zone = 1,       // areas that wait for the hero: checkpoints, the red zone, slowing pools
    Barrier = 2,    // the part of a barrier that takes hits
    Lightning = 3,  // the reach of a chain lightning
    Grenade = 4,    // the hero's grenades and the plane's bombs in flight
    Ground = 8,
    HeroFoot = 9,  // the solid part of the hero and the companion
    Enemy = 10,
    HeroShot = 11,
    EnemyShot = 12,
    Hero = 13,   // also the companion, which carries Tag::NPC
    Blast = 14,  // hurts enemies only
    EnemyAttack = 15,
    BossShot = 16,
    BossBlob = 17,
    EnemyFoot = 18,
    EnemyAlt = 19,  // enemy bodies that a kill zone does not sweep up itself
    KillZone = 20,
    Platform = 21,  // one-way
    CameraWall = 22,
    PlainGround = 23,  // landing on it leaves a platform that was dropped through open
    Pickup = 24,
    EnemyProp = 25,
    GrenadeArea = 26,  // hurts both sides
    Melee = 27,
    PickupFoot = 28,
};

enum class Tag : std::uint8_t {
    None,
    NPC,
    bulletW5,       // the rocket of W6, which leaves the damage to its blast
    explobulletW5,  // that blast: pierces, and ignores shields
    bulletw6,       // the electric shot of W4
    shotgun,        // pierces
    bulletuav,
    bulletnpc,
    effectexploboomplane,
    gunboss,
};

inline constexpr LayerMask kGroundLayers{Layer::Ground, Layer::Platform, Layer::PlainGround};
inline constexpr LayerMask kEnemyBodyLayers{Layer::Enemy, Layer::EnemyAlt};

// Gives templates the names above and tells the physics which layers meet.
void SetUpLayers();

}  // namespace zentrix
