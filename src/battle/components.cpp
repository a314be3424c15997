/*
 * Hands the battle's component classes to the templates, each under a string key, after setting up
 * the layers. It keeps no state of its own and only fills shared registries, so it has to run
 * before a template that names one of these components is built.
 */
#include "battle/components.h"

#include "battle/camera/camera_controller.h"
#include "battle/camera/camera_shake.h"
#include "battle/camera/red_zone.h"
#include "battle/display/crit_wham_bang.h"
#include "battle/display/disable_object.h"
#include "battle/display/line_blood.h"
#include "battle/display/number_damage_text_controller.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/layers.h"
#include "battle/map/barrier.h"
#include "battle/map/contact_shadow.h"
#include "battle/pickups/items.h"
#include "battle/support/may_bay_controller.h"
#include "battle/support/npc_controller.h"
#include "battle/support/parachute.h"
#include "battle/support/uav_controller.h"
#include "battle/weapons/bullet.h"
#include "battle/weapons/chain_lightning.h"
#include "battle/weapons/explosives.h"
#include "battle/weapons/laser.h"
#include "engine/core/templates.h"

namespace zentrix {

void RegisterBattleComponents() {
    SetUpLayers();
    // The key equals the class name in each line, odd spellings included. The compiler does not
    // check the string, so after a class is renamed the old key stays in force until the string is
    // changed too.
    Templates::Register<Barrier>("Barrier");
    Templates::Register<BlastArea>("BlastArea");
    Templates::Register<BoomPlane>("BoomPlane");
    Templates::Register<Bullet>("Bullet");
    Templates::Register<CameraController>("CameraController");
    Templates::Register<CameraShake>("CameraShake");
    Templates::Register<ChainLightning>("ChainLightning");
    Templates::Register<CheckGroundPlayer>("CheckGroundPlayer");
    Templates::Register<ContactShadow>("ContactShadow");
    Templates::Register<CritWhamBang>("CritWhamBang");
    Templates::Register<DisableObject>("DisableObject");
    // A class without a header of its own name, like this one, comes in through one of the
    // includes above.
    Templates::Register<FootPlayer>("FootPlayer");
    // Like CameraController, it claims its static instance in OnCreate, and only if none is set,
    // so a second object does not replace the first.
    Templates::Register<GameController>("GameController");
    Templates::Register<Grenade>("Grenade");
    Templates::Register<ItemCoin>("ItemCoin");
    Templates::Register<ItemGun>("ItemGun");
    Templates::Register<ItemHealth>("ItemHealth");
    Templates::Register<ItemItemDrop>("ItemItemDrop");
    Templates::Register<Laser>("Laser");
    Templates::Register<LineBlood>("LineBlood");
    Templates::Register<MayBayController>("MayBayController");
    Templates::Register<NPCController>("NPCController");
    Templates::Register<NumberDamageTextController>("NumberDamageTextController");
    Templates::Register<Parachute>("Parachute");
    Templates::Register<PelletSpread>("PelletSpread");
    Templates::Register<PlayerController>("PlayerController");
    Templates::Register<RedZone>("RedZone");
    Templates::Register<SkillCharDamage>("SkillCharDamage");
    Templates::Register<UAVController>("UAVController");
}

}  // namespace zentrix
