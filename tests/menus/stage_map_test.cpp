/*
 * Checks which chapters, maps and modes can be opened, and what the map screen says of the others.
 * Win writes progress straight to DataUtils, and a restart shows that it was stored. A full
 * chapter is worth 8 maps * 3 stars * 3 modes = 72 stars.
 */
#include "menus/meta_test.h"

namespace zentrix {
namespace {

class StageMapTest : public MetaTest {
protected:
    // The first maps of the first chapter, each with three stars.
    static void Win(int maps, int mode = NORMAL) {
        // The mode has to be set before the saves, which count for the chosen mode, and it stays
        // set afterwards.
        DataUtils::modeSelected = mode;
        for (int map = 0; map < maps; ++map) {
            DataUtils::SaveLevel(0, map);
            DataUtils::SaveStars(0, map, true, true);
        }
    }
};

TEST_F(StageMapTest, TheNextMapIsChosenAndLaterOnesCanBeSeenButNotStarted) {
    Win(3);
    Restart();
    Tap({"Chapter1"});
    EXPECT_TRUE(driver.Sees("Level 1-4"));
    EXPECT_TRUE(driver.Sees("9/72"));
    EXPECT_TRUE(driver.Sees("三星")) << "the first-time gems";

    Tap({"Map5"});
    EXPECT_TRUE(driver.Sees("Level 1-5"));
    Tap({"Start"});
    ExpectNotice("任务 5 暂未解锁");

    Tap({"Map2"});
    EXPECT_FALSE(driver.Sees("三星"));
    Tap({"Start"});
    driver.UntilScene("loading");
    // The index counts from 0, so Map2 is 1.
    EXPECT_EQ(DataParam::indexMap, 1);
}

TEST_F(StageMapTest, AModeOpensInAChapterWhenTheOneBeforeIsFinishedThere) {
    // Seven of the eight maps are not enough.
    Win(7);
    Tap({"Chapter1", "困难"});
    ExpectNotice("请先完成普通模式");
    EXPECT_EQ(DataUtils::modeSelected, NORMAL);

    Win(8);
    Restart();
    Tap({"Chapter1"});
    EXPECT_TRUE(driver.Sees("Level 1-8"));
    Tap({"超级困难"});
    ExpectNotice("请先完成困难模式");
    Tap({"困难", "Map2", "Start"});
    ExpectNotice("任务 2 暂未解锁");
    Tap({"Back", "Chapter2", "困难"});
    ExpectNotice("请先完成普通模式");
    EXPECT_EQ(DataUtils::modeSelected, NORMAL);

    Win(8, HARD);
    Restart();
    Tap({"Chapter1", "超级困难"});
    EXPECT_EQ(DataUtils::modeSelected, SUPERHARD);
    EXPECT_TRUE(driver.Sees("48/72"));
}

TEST_F(StageMapTest, StarsOnlyChooseTheWordingOfALockedChapter) {
    // 5 maps make 15 stars, below the 18 asked for. 6 maps make 18, yet the chapter stays closed
    // until stage 1 is finished.
    Win(5);
    Tap({"Chapter2"});
    EXPECT_TRUE(driver.Sees("获得 18个星星来解锁"));
    ExpectNotice("你已有15个星星");
    Win(6);
    Tap({"Chapter2"});
    ExpectNotice("你需要完成阶段 1");

    Tap({"Chapter4"});
    EXPECT_FALSE(driver.CanTap("Add")) << "the second button of the notice before";
    ExpectNotice("敬请期待");
}

TEST_F(StageMapTest, AWatchedVideoOpensOneMoreChapterForGood) {
    driver.SetVideo(VideoPolicy::Skipped);
    Tap({"Chapter3", "观看广告直接解锁"});
    EXPECT_EQ(DataUtils::GetStageIndex(), 0);

    driver.SetVideo(VideoPolicy::Watched);
    Tap({"Chapter3", "观看广告直接解锁"});
    EXPECT_TRUE(driver.Sees("Level 3-1"));

    Restart();
    Tap({"Chapter3"});
    // The video counts as one more chapter in order: Chapter3 was entered once, but what stays
    // open is Chapter2.
    ExpectNotice("完成阶段 2");
    Tap({"Chapter2"});
    EXPECT_TRUE(driver.Sees("Level 2-1"));
}

}  // namespace
}  // namespace zentrix
