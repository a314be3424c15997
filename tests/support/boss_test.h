#pragma once

#include "support/battle_test.h"

namespace zentrix {

class BossTest : public BattleTest {
protected:
    // The hero is healed on every frame of the wait.
    [[nodiscard]] bool Endure(const std::function<bool()>& until, float maxSeconds = 300) {
        return driver.WaitUntil(
            [&] {
                Hero().health = Hero().maxHealth;
                return until();
            },
            maxSeconds);
    }

    static void KillHero() {
        Hero().TOTALLIFE = 1;
        Hero().missRate = 0;
        Hero().TakeDamage(Hero().maxHealth, false);
        ASSERT_EQ(Hero().playerState, PlayerState::Die);
    }

    // The damage of the next hit on the hero, who is then healed; 0 if none comes.
    float NextHit(float maxSeconds = 15) {
        Hero().health = Hero().maxHealth;
        driver.WaitUntil([] { return Hero().health < Hero().maxHealth; }, maxSeconds);
        return Hero().maxHealth - Hero().health;
    }

    void ExpectPayOffAndWin(const EnemyBase& boss, int coins) {
        ASSERT_TRUE(driver.WaitUntil([&] { return !boss.Object().IsActiveSelf(); }, 6));
        EXPECT_EQ(InUse(TypedPools().itemCoinPooler), coins);
        EXPECT_EQ(InUse(TypedPools().itemItemDropPooler) > 0, Battle().first) << "a first clear drops its rewards";
        EXPECT_FALSE(Battle().win) << "not before the final blast has burnt out";
        EXPECT_TRUE(driver.WaitUntil([] { return Screen().winPanel->IsActiveSelf(); }, 8));
    }
};

}  // namespace zentrix
