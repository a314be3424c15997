/*
 * Plays the hero screen: unlocking, upgrading and choosing a hero, with the notices, prices and
 * pieces that go with it. Pieces and coins are handed out directly, in amounts that sit right at a
 * limit or far above it, and then spent by tapping.
 */
#include "menus/meta_test.h"

namespace zentrix {
namespace {

using HeroesTest = MetaTest;

TEST_F(HeroesTest, TheSecondHeroIsUnlockedRaisedAndKept) {
    DataUtils::TakeHeroPice("P2", 13);
    Tap({"Heroes", "P2", "Unlock"});
    ExpectNotice("你需要7个碎片来解锁这个英雄");
    Tap({"Back"});
    EXPECT_EQ(DataUtils::heroInfo->id, "P1") << "a locked hero is not chosen";

    DataUtils::TakeHeroPice("P2", 7);
    Tap({"Heroes", "P2", "Unlock", "Skill1"});
    ExpectNotice("英雄升至2星解锁");
    Tap({"LevelUp"});
    ExpectNotice("没有足够的金币升级");
    SetWallet(1000, 0);
    // The unlock used up all 20 pieces, so LevelUp now leads to the shop and takes no coins.
    Tap({"LevelUp", "商店免费获取"});
    EXPECT_EQ(Coins(), 1000);

    DataUtils::TakeHeroPice("P2", 6);
    Tap({"Back"});
    EXPECT_TRUE(driver.Sees("6/5")) << "pieces that came while the shop was open";
    Tap({"LevelUp", "Skill1"});
    ExpectNotice("空中轰炸");
    Tap({"Back"});

    Restart();
    EXPECT_TRUE(driver.Sees("杰希"));
    EXPECT_EQ(DataUtils::heroInfo->id, "P2");
    // Levels count from 0, so a hero with two stars is at level 1.
    EXPECT_EQ(DataUtils::heroInfo->level, 1);
    EXPECT_EQ(DataUtils::heroInfo->pices, 1);
    // 825 less 82.5 is 742.5, cut to 742.
    EXPECT_EQ(Coins(), 1000 - 742) << "5 pieces at 165, less the member's tenth";
}

TEST_F(HeroesTest, TheMembersPriceOfAnUpgradeIsCountedInDoublePrecision) {
    DataUtils::TakeHeroPice("P1", 10);
    // Exactly the cut price: at 594 the upgrade would be refused.
    SetWallet(593, 0);
    Tap({"Heroes"});
    EXPECT_FALSE(driver.Sees("594")) << "10 pieces at 0.4 of 165, less a single-precision tenth, is 593.99999902";
    Tap({"LevelUp"});
    EXPECT_EQ(DataUtils::heroInfo->level, 1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(HeroesTest, AGunsValuesAreCutToHundredthsWithoutLosingOne) {
    Tap({"Heroes"});
    // A plain cut to hundredths would show 0.15s.
    EXPECT_TRUE(driver.Sees("0.16s")) << "the starting rifle's 0.16 s is 0.1599999 as a float";
}

TEST_F(HeroesTest, UpgradesStopAtTheLastLevel) {
    DataUtils::TakeHeroPice("P1", 200);
    SetWallet(100000, 0);
    Tap({"Heroes", "LevelUp", "LevelUp", "LevelUp", "LevelUp"});
    // Noted before the fifth tap, which must be refused without charging.
    const int coins = Coins();
    EXPECT_FALSE(driver.Sees("->"));
    Tap({"LevelUp"});
    ExpectNotice("英雄已达最高等级");
    EXPECT_EQ(DataUtils::heroInfo->level, DataUtils::MAX_LEVEL_HERO);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(HeroesTest, LeavingByTheBackKeyGoesBackToTheStoredHero) {
    DataUtils::TakeHeroPice("P2", 20);
    Tap({"Heroes", "P2", "Unlock"});
    ASSERT_EQ(DataUtils::heroInfo->id, "P2");

    // Unlike the Back button, which keeps an unlocked hero chosen, Escape drops the choice.
    driver.Press(Key::Escape);
    EXPECT_EQ(DataUtils::HeroIndex(), 0);
    EXPECT_EQ(DataUtils::heroInfo->id, "P1");
    EXPECT_TRUE(driver.Sees("托马斯"));
}

}  // namespace
}  // namespace zentrix
