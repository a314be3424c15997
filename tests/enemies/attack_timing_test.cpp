/*
 * Compares the attack delays in the enemy data with the length of the animations they have to
 * leave room for. Each row of the table names an enemy, an animation and a delay; the enemy is
 * spawned to reach its rig and its index into the data, and all its levels are then checked.
 */
#include "data/data_controller.h"
#include "support/enemy_test.h"

namespace zentrix {
namespace {

using AttackTiming = EnemyTest;

// An attack that starts again before its animation has ended drops its shot, or never ends its burst.
TEST_F(AttackTiming, EveryLevelOfTheLaterEnemiesLeavesTheirAnimationsTimeToEnd) {
    struct Pace {
        const char* enemy;
        const char* animation;
        double EnemyData::*delay;
        // Scales the delay before the comparison. With 1 / 3.0, a delay of 3 seconds leaves the
        // animation less than 1 second.
        double factor = 1;
    };
    constexpr auto d1 = &EnemyData::atksecond1, d2 = &EnemyData::atksecond2;
    const Pace paces[] = {
        {"miniboss1", "attack1", d1},
        {"boss1", "attack3", d1},
        {"boss2", "attack1", d1},
        {"boss2", "attack2", d2, 2},
        {"miniboss3", "attack1", d1, 1 / 3.0},
        {"miniboss3", "attack3", d1, 0.5},
        {"boss3", "attack1", d1, 1 / 3.0},
        {"enemy_en0", "attack1", d1},
        {"enemy_n1", "attack1", d1},
        {"enemy_n3", "attack1", d1},
        {"enemy_n3", "attack2", d2},
        {"enemy_n4", "attack1", d1},
        {"enemy_n4", "attack2", d1},
        {"enemy_vn2", "attack1", d1},
        {"em1", "attack1", d1},
        {"em1", "attack2", d2},
        {"em2", "attack1", d1},
        {"em3", "attack1", d1, 2},
        {"em3", "attack2", d1, 2},
        {"em4", "attack1", d1},
        {"em5", "attack1", d1},
        {"em6", "attack1", d1},
    };
    Start();
    for (const Pace& pace : paces) {
        const EnemyBase& enemy = AddEnemy(pace.enemy, {50, 0});
        const Rig::Animation* animation = enemy.skeletonAnimation->GetRig().FindAnimation(AnimationRef(pace.animation));
        // Ends the test on a name the rig does not know, before the pointer is used below.
        ASSERT_NE(animation, nullptr) << pace.enemy;
        for (const EnemyData& row : DataController::instance->allDataEnemy.at(enemy.index).enemyData) {
            EXPECT_GT(row.*pace.delay * pace.factor, animation->timeline.duration)
                << pace.enemy << " " << pace.animation << ", level " << row.level;
        }
    }
}

}  // namespace
}  // namespace zentrix
