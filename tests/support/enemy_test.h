#pragma once

#include <string>

#include "support/battle_test.h"

namespace zentrix {

class EnemyTest : public BattleTest {
protected:
    // An enemy of assets/templates/enemies/. One that has feet is stood on the ground at that height.
    EnemyBase& AddEnemy(const std::string& name, Vec2 position) {
        auto& enemy = Place<EnemyBase>("enemies/" + name, position);
        if (enemy.foot) enemy.SetPosition(position - enemy.foot->localPosition);
        return enemy;
    }

    // The next one-shot animations that play to their end on the first track.
    std::string AnimationsEnded(EnemyBase& enemy, std::size_t count) {
        std::string names;
        std::size_t seen = 0;
        enemy.skeletonAnimation->complete.Connect(*this, [&](const Playback& entry) {
            if (!entry.loop && entry.track == 0 && seen++ < count) names += std::string(entry.animation.Name()) + " ";
        });
        driver.WaitUntil([&] { return seen >= count; }, 60);
        enemy.skeletonAnimation->complete.Disconnect(*this);
        return names;
    }

    static bool HeroIsHurt() { return Hero().health < Hero().maxHealth; }

    // Fights the enemy as the simplest player would: stands until it has been hurt, then holds the trigger.
    void ExpectToHurtAndDie(const std::function<EnemyBase&()>& place) {
        EnemyBase& first = place();
        ASSERT_TRUE(driver.WaitUntil([&] { return first.isActive; }, 1));
        EXPECT_TRUE(driver.WaitUntil(HeroIsHurt, 20));
        first.SetActive(false);

        EnemyBase& second = place();
        EXPECT_TRUE(HoldUntil(Key::S, [&] { return second.IsDead(); }));
        EXPECT_TRUE(driver.WaitUntil([&] { return !second.IsActiveSelf(); }, 5));
        EXPECT_EQ(std::ranges::count(Battle().enemyLockCam, &second), 0);
        EXPECT_EQ(std::ranges::count(Battle().autoTarget, &second), 0);
    }
};

}  // namespace zentrix
