/*
 * Plays whole fights on the default level under a policy and checks how they end.
 */
#include "battle/game_controller.h"
#include "playtest/fight.h"
#include "playtest/level_start.h"
#include "support/game_test.h"

namespace zentrix {
namespace {

using FirstMap = FaultCheckedTest;

// Each call has a driver of its own, which is gone before the next call begins.
FightResult Play(const LevelChoice& level, Policy policy = Policy::play) {
    Driver driver;
    PrepareSave(driver, level);
    EnterLevel(driver, level);
    return Fight(driver, policy);
}

TEST_F(FirstMap, IsWonWithEveryGunAndBothHeroes) {
    for (int gun = 0; gun < kGunCount; ++gun) {
        // The remainder alternates the heroes: guns 0, 2 and 4 go to hero 0, guns 1 and 3 to hero
        // 1.
        EXPECT_STREQ(Play({.hero = gun % kHeroCount, .gun = gun}).OutcomeName(), "won") << "W" << gun + 1;
    }
}

TEST_F(FirstMap, TakesTheSameCourseFromTheSameSeed) {
    EXPECT_EQ(Play({}).stateHash, Play({}).stateHash);
}

TEST_F(FirstMap, IsLostByAHeroWhoNeverFights) {
    EXPECT_STREQ(Play({}, Policy::idle).OutcomeName(), "lost");
}

}  // namespace
}  // namespace zentrix
