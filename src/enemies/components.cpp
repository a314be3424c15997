/*
 * Ties text names to component classes, so that a template can ask for an enemy, a part or a
 * projectile by string. It is one flat run of calls with no branches and no state of its own, and
 * it has to run before a template that uses one of these names can be built. The includes are long
 * because each call needs its class in full.
 */
#include "enemies/components.h"

#include "enemies/base/attack_box.h"
#include "enemies/base/check_ground_enemy.h"
#include "enemies/base/enemy_manager.h"
#include "enemies/base/go_in_and_go_out_camera.h"
#include "enemies/bosses/boss1_controller.h"
#include "enemies/bosses/boss2_controller.h"
#include "enemies/bosses/boss3_controller.h"
#include "enemies/bosses/bullet_boss1.h"
#include "enemies/bosses/enemy_fear_run.h"
#include "enemies/bosses/lab_boss_shots.h"
#include "enemies/bosses/laser_beam.h"
#include "enemies/bosses/mini_boss1.h"
#include "enemies/bosses/mini_boss2.h"
#include "enemies/bosses/mini_boss3_controller.h"
#include "enemies/chapter0/enemy0_controller.h"
#include "enemies/chapter0/enemy1_controller.h"
#include "enemies/chapter0/enemy2_controller.h"
#include "enemies/chapter0/enemy3_controller.h"
#include "enemies/chapter0/enemy4_controller.h"
#include "enemies/chapter0/enemy5_controller.h"
#include "enemies/chapter0/enemy6_controller.h"
#include "enemies/chapter0/enemy_v1_controller.h"
#include "enemies/chapter0/enemy_v2_controller.h"
#include "enemies/chapter0/enemy_v3_controller.h"
#include "enemies/chapter1/enemy_en0_controller.h"
#include "enemies/chapter1/enemy_n1_controller.h"
#include "enemies/chapter1/enemy_n2_controller.h"
#include "enemies/chapter1/enemy_n3_controller.h"
#include "enemies/chapter1/enemy_n4_controller.h"
#include "enemies/chapter1/enemy_vn2_controller.h"
#include "enemies/chapter2/em1_controller.h"
#include "enemies/chapter2/em2_controller.h"
#include "enemies/chapter2/em3_controller.h"
#include "enemies/chapter2/em4_controller.h"
#include "enemies/chapter2/em5_controller.h"
#include "enemies/chapter2/em6_controller.h"
#include "enemies/projectiles/arena_slow_enemy4.h"
#include "enemies/projectiles/boom_enemy.h"
#include "enemies/projectiles/homing.h"
#include "enemies/projectiles/hopping.h"
#include "enemies/projectiles/lobbed.h"
#include "enemies/projectiles/straight.h"
#include "engine/core/templates.h"

namespace zentrix {

// Each string repeats its class name exactly, but the compiler does not compare the two. Renaming
// a class leaves the string as it was, and changing the string breaks the templates that use it. A
// new component needs its header above and a line here.
void RegisterEnemyComponents() {
    Templates::Register<AttackBox>("AttackBox");
    Templates::Register<CheckGroundEnemy>("CheckGroundEnemy");
    Templates::Register<EnemyManager>("EnemyManager");
    Templates::Register<GoInAndGoOutCamera>("GoInAndGoOutCamera");
    // No header above bears this class's name, so look for it inside one of the others.
    Templates::Register<GoOutCameraBulletEnemy>("GoOutCameraBulletEnemy");

    // This one derives straight from Component, not from BulletEnemy as BoomEnemy and
    // rocketEnemyV2 do: it is a pool that lies in place, with no flight or hit of its own.
    Templates::Register<ArenaSlowEnemy4>("ArenaSlowEnemy4");
    Templates::Register<BoomEnemy>("BoomEnemy");
    // The headers homing, hopping, lobbed and straight are named after ways of moving, so search
    // by class name to find a projectile's definition.
    Templates::Register<BulletEN0Controller>("BulletEN0Controller");
    Templates::Register<BulletEnemy2>("BulletEnemy2");
    Templates::Register<BulletEnemy3>("BulletEnemy3");
    Templates::Register<BulletEnemy6>("BulletEnemy6");
    Templates::Register<BulletEnemyV1>("BulletEnemyV1");
    Templates::Register<GrenadeEnemy4>("GrenadeEnemy4");
    Templates::Register<GrenadeEnemyN3>("GrenadeEnemyN3");
    // The small first letter is the class's own spelling, and the string follows it.
    Templates::Register<rocketEnemyV2>("rocketEnemyV2");

    // The finished enemies are registered, not the behaviours they build on: MeleeChaser,
    // GrenadierGunner, PatrollingGunner and the like have no name here.
    Templates::Register<EM1Controller>("EM1Controller");
    Templates::Register<EM2Controller>("EM2Controller");
    Templates::Register<EM3Controller>("EM3Controller");
    Templates::Register<EM4Controller>("EM4Controller");
    Templates::Register<EM5Controller>("EM5Controller");
    Templates::Register<EM6Controller>("EM6Controller");

    Templates::Register<Enemy0Controller>("Enemy0Controller");
    Templates::Register<Enemy1Controller>("Enemy1Controller");
    Templates::Register<Enemy2Controller>("Enemy2Controller");
    Templates::Register<Enemy3Controller>("Enemy3Controller");
    Templates::Register<Enemy4Controller>("Enemy4Controller");
    Templates::Register<Enemy5Controller>("Enemy5Controller");
    Templates::Register<Enemy6Controller>("Enemy6Controller");
    Templates::Register<EnemyV1Controller>("EnemyV1Controller");
    Templates::Register<EnemyV2Controller>("EnemyV2Controller");
    Templates::Register<EnemyV3Controller>("EnemyV3Controller");
    Templates::Register<EnemyEN0Controller>("EnemyEN0Controller");
    Templates::Register<EnemyN1Controller>("EnemyN1Controller");
    // A name alone is not enough for this one: its ReadFields also requires frameSprite and
    // effectfiredie, and a sound source.
    Templates::Register<EnemyN2Controller>("EnemyN2Controller");
    Templates::Register<EnemyN3Controller>("EnemyN3Controller");
    Templates::Register<EnemyN4Controller>("EnemyN4Controller");
    Templates::Register<EnemyVN2Controller>("EnemyVN2Controller");
    // The bosses begin here. Their order carries no meaning, as no call uses the result of
    // another.
    Templates::Register<MiniBoss3Controller>("MiniBoss3Controller");
    Templates::Register<EnemyFearRun>("EnemyFearRun");
    Templates::Register<RocketMNB3>("RocketMNB3");
    Templates::Register<EnergyBulletMN3>("EnergyBulletMN3");
    Templates::Register<Boss3Controller>("Boss3Controller");
    Templates::Register<MiniBoss1>("MiniBoss1");
    Templates::Register<Boss1Controller>("Boss1Controller");
    Templates::Register<BulletBoss1>("BulletBoss1");

    // Guns and shots have entries beside their bosses, so a template can name each by itself.
    Templates::Register<MiniBoss2>("MiniBoss2");
    Templates::Register<GunMiniBoss2>("GunMiniBoss2");
    Templates::Register<LaserBeam>("LaserBeam");
    Templates::Register<BulletMiniBoss2>("BulletMiniBoss2");
    Templates::Register<SuperBulletMiniBoss2>("SuperBulletMiniBoss2");
    Templates::Register<Boss2Controller>("Boss2Controller");
    Templates::Register<GunBoss2>("GunBoss2");
    Templates::Register<BulletMachineGunBoss2>("BulletMachineGunBoss2");
    Templates::Register<RocketBoss2>("RocketBoss2");
    Templates::Register<GrenadeBoss2>("GrenadeBoss2");
    // A class left out of this list still compiles; the gap shows when a template asks for its
    // name.
    Templates::Register<EnergyBoss2>("EnergyBoss2");
}

}  // namespace zentrix
