/*
 * Plays the eight maps of one chapter to the end, restarting the driver between them, and gathers
 * the classes of enemy met on the way.
 */
#include "enemies/base/enemy_manager.h"
#include "playtest/fight.h"
#include "support/battle_test.h"

namespace zentrix {
namespace {

class ChapterMapsTest : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(ChapterMapsTest, AllEightCanBeWonAndShowEveryEnemyOfTheChapter) {
    const int chapter = GetParam();
    std::set<std::string> classes;
    for (int map = 0; map < 8; ++map) {
        SCOPED_TRACE(map);
        PrepareSave(driver, {.chapter = chapter, .map = map});
        EnterLevel(driver, {.chapter = chapter, .map = map});
        const FightResult fight = Fight(driver);
        EXPECT_STREQ(fight.OutcomeName(), "won") << "at x = " << Hero().Position().x;
        // A last lock that cleared before the boss woke would win the map without it.
        EXPECT_EQ(Battle().isDestroyBoss, map == 3 || map == 7);
        classes.insert(fight.enemyClasses.begin(), fight.enemyClasses.end());
        driver.Restart();
    }
    // A class met on several maps counts once; the sizes are compared, not the names.
    EXPECT_EQ(classes.size(), EnemyManager::TypesOfChapter(chapter).size());
}

// The range leaves out its end, so the chapters are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(, ChapterMapsTest, testing::Range(0, 3));

}  // namespace
}  // namespace zentrix
