/*
 * Gives names to the layers and tags and tells the physics which layers meet. SetUpLayers first
 * registers the two name tables, then turns the rows of kMeetings, which pair sets of layers, into
 * single calls for pairs of layers. The name table of the layers doubles as the list it walks to
 * open up those sets.
 */
#include "battle/layers.h"

#include <string_view>
#include <utility>

#include "engine/physics/physics.h"

namespace zentrix {
namespace {

using enum Layer;

// A new Layer needs a row here even if no template names it: SetUpLayers finds the members of a
// mask by trying these rows, so a layer without one would silently drop out of kMeetings.
constexpr std::pair<Layer, std::string_view> kLayerNames[] = {
    {Default, "Default"},
    {Zone, "Zone"},
    {Barrier, "Barrier"},
    {Lightning, "Lightning"},
    {Grenade, "Grenade"},
    {Ground, "Ground"},
    {HeroFoot, "HeroFoot"},
    {Enemy, "Enemy"},
    {HeroShot, "HeroShot"},
    {EnemyShot, "EnemyShot"},
    {Hero, "Hero"},
    {Blast, "Blast"},
    {EnemyAttack, "EnemyAttack"},
    {BossShot, "BossShot"},
    {BossBlob, "BossBlob"},
    {EnemyFoot, "EnemyFoot"},
    {EnemyAlt, "EnemyAlt"},
    {KillZone, "KillZone"},
    {Platform, "Platform"},
    {CameraWall, "CameraWall"},
    {PlainGround, "PlainGround"},
    {Pickup, "Pickup"},
    {EnemyProp, "EnemyProp"},
    {GrenadeArea, "GrenadeArea"},
    {Melee, "Melee"},
    {PickupFoot, "PickupFoot"},
};

constexpr std::pair<Tag, std::string_view> kTagNames[] = {
    {Tag::None, "None"},
    {Tag::NPC, "NPC"},
    {Tag::bulletW5, "bulletW5"},
    {Tag::explobulletW5, "explobulletW5"},
    {Tag::bulletw6, "bulletw6"},
    {Tag::shotgun, "shotgun"},
    {Tag::bulletuav, "bulletuav"},
    {Tag::bulletnpc, "bulletnpc"},
    {Tag::effectexploboomplane, "effectexploboomplane"},
    {Tag::gunboss, "gunboss"},
};

// Each layer on the left meets each one on the right.
constexpr std::pair<LayerMask, LayerMask> kMeetings[] = {
    {kGroundLayers, {HeroFoot, EnemyFoot, PickupFoot, Pickup, Grenade, EnemyShot, BossShot, BossBlob, EnemyProp}},
    {kEnemyBodyLayers, {HeroShot, Blast, GrenadeArea, Melee, Grenade, Lightning, KillZone, Hero}},
    {{Hero}, {Zone, Barrier, Pickup, KillZone, GrenadeArea, EnemyShot, EnemyAttack, BossShot, BossBlob, EnemyProp}},
    {{Barrier}, {HeroShot, Blast, GrenadeArea}},
    {{KillZone}, {EnemyShot, BossShot, BossBlob, EnemyProp}},
};

}  // namespace

void SetUpLayers() {
    for (const auto& [layer, name] : kLayerNames) NameLayer(layer, name);
    for (const auto& [tag, name] : kTagNames) NameTag(tag, name);
    // A row expands to left times right: the ground row has 3 layers against 9 and so makes 27
    // calls. Default and CameraWall stand in no row, so no call is made for them.
    for (const auto& [left, right] : kMeetings) {
        for (const auto& a : kLayerNames) {
            for (const auto& b : kLayerNames) {
                if (left.Has(a.first) && right.Has(b.first)) Physics::SetLayersMeet(a.first, b.first);
            }
        }
    }
}

}  // namespace zentrix
