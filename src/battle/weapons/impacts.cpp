/*
 * Turns the tag of a shot or blast into the damage it deals, using up the shot on the way.
 */
#include "battle/weapons/impacts.h"

#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/layers.h"
#include "battle/pools/pools.h"
#include "battle/sound/sound_controller.h"
#include "battle/support/may_bay_controller.h"
#include "battle/support/uav_controller.h"
#include "engine/core/scene_object.h"

namespace zentrix {

std::optional<ShotImpact> SpendShot(SceneObject& shot) {
    if (shot.tag != Tag::shotgun && shot.tag != Tag::explobulletW5) shot.SetActive(false);
    // Read for every shot, whatever its tag, so the game controller and its uav must exist even
    // when the drone was not called.
    const float droneDamage = GameController::instance->uav->damageBullet;
    switch (shot.tag) {
        case Tag::bulletW5:
            Pools().exploBulletW5Pooler->Spawn(shot.Position());
            PlaySound(soundGame::soundexplow6);
            // No value means no direct hit, so callers must test for it before reading damage.
            return std::nullopt;
        case Tag::bulletuav: return ShotImpact{.damage = droneDamage};
        case Tag::bulletnpc: return ShotImpact{.damage = droneDamage / 3};
        // Piercing shots end here too: they deal full bullet damage and may crit.
        default: return ShotImpact{.damage = PlayerController::instance->damageBullet, .mayCrit = true};
    }
}

float BlastDamage(const SceneObject& blast) {
    return blast.tag == Tag::effectexploboomplane ? GameController::instance->maybay->damageboom
                                                  : PlayerController::instance->damgeGrenade;
}

}  // namespace zentrix
