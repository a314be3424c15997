/*
 * Checks how won maps turn into stored progress: stars, opened chapters and opened modes. The
 * tests write through DataUtils::SaveLevel() and SaveStars(), then read back the per-mode lists,
 * GetStageIndex() and the star count. DataUtils::modeSelected is shared state that decides which
 * mode a win counts for, so a test sets it before its wins in HARD.
 */
#include <gmock/gmock.h>

#include "support/data_test.h"

namespace zentrix {
namespace {

class StagesTest : public DataTest {
protected:
    // The win itself is worth one star, and second and third add one apiece, so Win(0, 3, false,
    // true) gives two.
    static void Win(int stage, int map, bool second = true, bool third = true) {
        DataUtils::SaveLevel(stage, map);
        DataUtils::SaveStars(stage, map, second, third);
    }
    static void WinChapter(int stage) {
        for (int map = 0; map < kMapsPerChapter; ++map) Win(stage, map);
    }
};

TEST_F(StagesTest, TheStoredListKeepsItsFixedForm) {
    const std::string text = DataUtils::GetStageTextData();
    EXPECT_THAT(text, testing::StartsWith(R"([{"stageName":"Stage1","stageHasUnlock":true,"levels":[{"levelID":"0_0",)"
                                          R"("hasComplete":false,"mission":[{"id":"0_0","missionName":"完成关卡",)"
                                          R"("isPass":false})"));
    EXPECT_THAT(text, testing::EndsWith(R"("rValue":0}]}],"stageMode":0,"levelUnlock":-1}])"));
}

TEST_F(StagesTest, StarsAreKeptAcrossWinsAndPaidOnce) {
    EXPECT_FALSE(DataUtils::First1Star(NORMAL, 0, 3));
    Win(0, 3, false, true);
    Win(0, 1, false, false);
    EXPECT_EQ(DataUtils::CalculateStageStar(DataUtils::lstAllStageNormal), 3);
    EXPECT_TRUE(DataUtils::First2Star(NORMAL, 0, 1));
    EXPECT_FALSE(DataUtils::First3Star(NORMAL, 0, 3));
    EXPECT_TRUE(Store::Get().Has("checkfirsttime2star_0_0_3_True"));

    // Brings the star that the first win of this map lacked and leaves out the one it had.
    // First3Star() holds afterwards because the wins are merged; the later one does not replace
    // the earlier.
    Win(0, 3, true, false);
    StartAgain();
    EXPECT_TRUE(DataUtils::First3Star(NORMAL, 0, 3));
    EXPECT_FALSE(DataUtils::First1Star(HARD, 0, 3));
    EXPECT_EQ(DataUtils::lstAllStageNormal[0].levelUnlock, 3);
    EXPECT_EQ(DataUtils::GetStageIndex(), 0);
}

TEST_F(StagesTest, ALastMapOpensTheNextChapterAndTheNextModeAtOnce) {
    Win(0, 7);
    // A replay of the last map must not push the index on to 2.
    Win(0, 7);
    EXPECT_EQ(DataUtils::GetStageIndex(), 1);
    EXPECT_TRUE(DataUtils::lstAllStageNormal[1].stageHasUnlock);
    ASSERT_EQ(DataUtils::lstAllStageHard.size(), kChapterCount);
    EXPECT_FALSE(DataUtils::lstAllStageHard[1].stageHasUnlock);
    EXPECT_FALSE(DataUtils::lstAllStageHard[0].levels[7].hasComplete);

    Win(1, 7);
    Win(2, 7);
    DataUtils::modeSelected = HARD;
    Win(0, 7);
    ASSERT_EQ(DataUtils::lstAllStageSuperHard.size(), kChapterCount);
    StartAgain();
    EXPECT_TRUE(DataUtils::lstAllStageHard[2].stageHasUnlock);
    EXPECT_EQ(DataUtils::lstAllStageSuperHard[0].stageMode, SUPERHARD);
    EXPECT_EQ(DataUtils::GetStageIndex(HARD), 0) << "three stars are too few";
}

TEST_F(StagesTest, TheSecondHardChapterAsksFor45Stars) {
    Win(0, 7);
    DataUtils::modeSelected = HARD;
    WinChapter(0);
    // Chapter 0 gave 8 * 3 = 24 stars. Maps 1 to 7 give 6 * 3 + 2 = 20 here, as map 1 lacks its
    // third, so the total is 44, one short.
    for (int map = 1; map < kMapsPerChapter; ++map) Win(1, map, true, map != 1);
    Win(1, 7);
    EXPECT_EQ(DataUtils::CalculateStageStar(DataUtils::lstAllStageHard), 44);
    EXPECT_EQ(DataUtils::GetStageIndex(HARD), 1);

    Win(1, 1);
    Win(1, 7);
    EXPECT_EQ(DataUtils::GetStageIndex(HARD), 2);
}

TEST_F(StagesTest, StarsCountInAChapterThatAVideoOpened) {
    DataUtils::StageIncrease(1);
    Win(1, 0);
    EXPECT_EQ(DataUtils::CalculateStageStar(DataUtils::lstAllStageNormal), 3);
}

}  // namespace
}  // namespace zentrix
