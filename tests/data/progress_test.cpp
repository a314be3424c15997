/*
 * Follows what the player builds up over days: wallet, heroes, daily quests, achievements, the
 * black market, membership claims and the gift calendar. The tests set the clock and then start
 * the game again, either from what was stored at once or after a general save, and the difference
 * between the two is often the point. Renewals depend on stored times, so many checks come in
 * pairs, one a minute before the limit and one right on it.
 */
#include <gmock/gmock.h>

#include <climits>

#include "support/data_test.h"

namespace zentrix {
namespace {

using namespace testing;

class ProgressTest : public DataTest {
protected:
    // Goes from a slot of the day's draw to the quest that it names. A new draw may put another
    // quest in the slot, so the reference should not be kept across days.
    static DailyQuest& Quest(int slot) {
        return DataController::allSaveDailyQuest[DataController::saveIndexQuest.at(slot)];
    }

    // Moves the clock on a day at a time, because a new draw is only made on a new day. The clock
    // stays where the search ended.
    static void DrawDayWith(int quest) {
        while (std::ranges::count(DataController::saveIndexQuest, quest) == 0) {
            Clock::Set(Clock::Now().AddDays(1));
            Data().LoadDailyQuest();
        }
    }
};

TEST_F(ProgressTest, FirstStart) {
    // The first three slots draw from quests 0 to 5 and the last two from 6 upwards.
    EXPECT_THAT(DataController::saveIndexQuest, ElementsAre(Le(5), Le(5), Le(5), Ge(6), Ge(6)));
    EXPECT_EQ(DataController::blackMarketSave.size(), kMarketOffers);
    EXPECT_EQ(Stored(DataParam::OLDDATETIMEFORBLACK), "03/04/2027 18:00:00");
    EXPECT_TRUE(DataParam::cantakegiftdaily);
    EXPECT_EQ(DataController::giftDaily[0].numberReward, 1000);
    EXPECT_EQ(DataUtils::Hero(1)->name, "杰希");
    EXPECT_EQ(DataUtils::GetHeroData(),
              R"({"name":"托马斯","id":"P1","level":0,"exp":0,"hp":100,"curStars":1,"pices":0,"isUnlock":true,)"
              R"("isEquipped":true})");
    EXPECT_EQ(DataUtils::GetAllPlayerData() + DataUtils::GetAllHeroData() + DataUtils::GetPlayerData(), "");

    Data().SaveData();
    EXPECT_EQ(Stored(DataParam::PRIMEACCOUNTINFO), R"({"takegem":false,"takecoin":false,"isVIP":true,"countDay":30})");
    EXPECT_THAT(Stored(DataParam::GIFTDAILY),
                HasSubstr(R"({"numberReward":10,"isDone":false,"nameReward":"W4","eType":5,"eLevel":2})"));
}

TEST_F(ProgressTest, HeroesAreStoredAtOnceAndTheWalletWithTheGeneralSave) {
    DataUtils::AddCoinAndGame(500, 7);
    DataUtils::TakeHeroPice("P2", 10);
    DataUtils::TakeHeroPice("P2", 10);
    DataUtils::SetHeroIndex(1);
    StartAgain();
    // The 500 coins are lost because no general save came before the restart, while both lots of
    // hero pieces were stored as they were taken.
    EXPECT_EQ(DataUtils::playerInfo.coins, 0);
    EXPECT_EQ(DataUtils::heroInfo->pices, 20);
    EXPECT_EQ(DataUtils::DataHero().pices, 20);

    DataUtils::AddCoinAndGame(INT_MAX, 7);
    // Adding to a full purse leaves it at INT_MAX instead of wrapping round. The 7 gems from
    // before the restart are gone, so 7 - 2 = 5.
    DataUtils::AddCoinAndGame(INT_MAX, -2);
    SaveAndStartAt(March(5));
    EXPECT_EQ(DataUtils::playerInfo.coins, INT_MAX);
    EXPECT_EQ(DataUtils::playerInfo.gems, 5);
}

TEST_F(ProgressTest, QuestsLastForTheDayAndStartAfreshOnTheNext) {
    // A copy, because the list itself is filled anew by each start.
    const auto drawn = DataController::saveIndexQuest;
    Quest(0).currentNumber = 1;
    Quest(1).isDone = true;
    DataParam::indexRewardVideo = 2;
    DataParam::countdonedailyquest = 1;
    Data().LoadDailyQuest();  // as the black market does, with all of this unsaved
    Data().AddNewQuest();     // as buying the membership does

    SaveAndStartAt(March(5, 23, 59));
    EXPECT_EQ(DataController::saveIndexQuest, drawn);
    EXPECT_EQ(Quest(0).currentNumber, 1);
    EXPECT_EQ(DataParam::indexRewardVideo, 2);
    EXPECT_EQ(DataParam::countdonedailyquest, 1);
    EXPECT_EQ(DataParam::oldDateTime, March(5, 0));

    // Without the membership only three quests are active on the new day, not five.
    DataController::primeAccout.isVIP = false;
    Clock::Set(March(6, 0));
    Data().LoadDailyQuest();
    EXPECT_EQ(std::ranges::count(DataController::allSaveDailyQuest, true, &DailyQuest::isActive), 3);
    EXPECT_THAT(DataController::allSaveDailyQuest,
                Each(AllOf(Field(&DailyQuest::isDone, false), Field(&DailyQuest::currentNumber, 0))));
    // Read from the store with a default of -1, so that a stored zero can be told from a missing
    // entry.
    EXPECT_EQ(Store::Get().GetInt(DataParam::INDEXREWARDVIDEO, -1), 0);
    EXPECT_EQ(DataParam::countdonedailyquest, 0);
}

TEST_F(ProgressTest, OnlyGainedCoinsAdvanceTheCoinQuest) {
    DrawDayWith(kQuestCoins);
    DataUtils::AddCoinAndGame(100, 0);
    DataUtils::AddCoinAndGame(-50, 5);
    // Spending 50 does not take the count back from 100.
    EXPECT_EQ(DataController::allSaveDailyQuest[kQuestCoins].currentNumber, 100);
}

TEST_F(ProgressTest, TheLastQuestWaitsForAllOthers) {
    DrawDayWith(kQuestAllOthers);
    EXPECT_EQ(DataController::saveIndexQuest.back(), kQuestAllOthers);
    // All the other quests are offered full progress, but only the four drawn today can pass.
    for (int quest = 0; quest < kQuestAllOthers; ++quest) Data().DoDailyQuest(quest, INT_MAX);
    EXPECT_EQ(std::ranges::count(DataController::allSaveDailyQuest, true, &DailyQuest::isPass), 4);
    for (int slot = 0; slot < 4; ++slot) {
        // Checked before each slot is marked as done, so the last quest must still be open after
        // the third and pass only with the fourth.
        EXPECT_FALSE(Quest(4).isPass);
        Quest(slot).isDone = true;
        Data().CheckDoneAllDailyQuest();
    }
    EXPECT_TRUE(Quest(4).isPass);
}

TEST_F(ProgressTest, AGoalIsSavedAtOnceOnlyWhileTheMenuListens) {
    Data().DoAchievement(kAchieveKills, INT_MAX);
    EXPECT_TRUE(Data().CheckWarningAchievement());
    StartAgain();
    EXPECT_FALSE(Data().CheckWarningAchievement());

    // The empty handler is enough: having a listener is what makes a reached goal be saved at
    // once.
    DataController::goalReached.Connect(*this, [] {});
    Data().DoAchievement(kAchieveKills, INT_MAX);
    StartAgain();
    // Progress of INT_MAX is cut to the first goal's number.
    EXPECT_EQ(DataController::saveAllAchievement[0].currentNumber, Data().allAchievement[0].maxNumber[0]);
}

TEST_F(ProgressTest, TheMarketRenewsAtSixInTheEveningOrWhenItsStockIsLost) {
    // Sets both values that a renewal resets, the stock of the first offer and the reset count, so
    // that either one reveals whether it took place.
    const auto sellOut = [] {
        DataController::blackMarketSave[0].countnumber = 0;
        DataParam::countResetBlackMarket = 2;
    };
    sellOut();
    SaveAndStartAt(March(5, 17, 59));
    EXPECT_EQ(DataController::blackMarketSave[0].countnumber, 0);
    EXPECT_EQ(DataParam::countResetBlackMarket, 2);

    SaveAndStartAt(March(5, 18));
    EXPECT_EQ(DataController::blackMarketSave[0].countnumber, 5);
    EXPECT_EQ(DataParam::countResetBlackMarket, 0);
    sellOut();
    // Nearly a day after the last renewal, but still before the next six o'clock, so the offer
    // stays sold out.
    SaveAndStartAt(March(6, 17, 59));
    EXPECT_EQ(DataController::blackMarketSave[0].countnumber, 0);

    // Only the stock is removed and the stored renewal time remains, so the refill cannot come
    // from the time being due.
    Store::Get().Delete(DataParam::BLACKMARKET);
    Store::Get().Flush();
    StartAgain();
    EXPECT_EQ(DataController::blackMarketSave.size(), kMarketOffers);
}

TEST_F(ProgressTest, AMembersClaimsReopenADayAfterBothWereTaken) {
    DataController::primeAccout = {.takegem = true, .takecoin = true, .countDay = 29};
    DataParam::timeBeginBuyPrimeAccount = March(5, 9);
    // A minute short of 24 hours after the stored time, the claims are still closed; on the full
    // day they reopen.
    SaveAndStartAt(March(6, 8, 59));
    EXPECT_TRUE(DataController::primeAccout.takegem);
    SaveAndStartAt(March(6, 9));
    EXPECT_FALSE(DataController::primeAccout.takegem || DataController::primeAccout.takecoin);
    EXPECT_EQ(DataController::primeAccout.countDay, 29);
}

TEST_F(ProgressTest, TheCalendarStepsOnceForEachDaySeenAndThenStartsALaterCycle) {
    DataParam::cantakegiftdaily = false;
    DataController::giftDaily[0].isDone = true;
    const std::string lastGift = DataController::giftDaily[6].nameReward;
    SaveAndStartAt(March(5, 23));
    EXPECT_FALSE(DataParam::cantakegiftdaily);

    for (int day = 1; day < kGiftDays; ++day) {
        // Starts are three days apart, yet the calendar moves on by one gift each time: days that
        // were missed are not counted.
        SaveAndStartAt(March(5 + 3 * day));
        EXPECT_EQ(DataParam::currentGiftDaily, day);
    }
    EXPECT_TRUE(DataParam::cantakegiftdaily && DataController::giftDaily[0].isDone);
    EXPECT_EQ(DataController::giftDaily[6].nameReward, lastGift);

    // One more day after the last gift leads back to gift 0 with its mark cleared, and the later
    // cycle has a Legendary third gift.
    SaveAndStartAt(March(24));
    EXPECT_EQ(DataParam::currentGiftDaily, 0);
    EXPECT_FALSE(DataParam::firsttimegiftdaily || DataController::giftDaily[0].isDone);
    EXPECT_EQ(DataController::giftDaily[2].eLevel, eLevel::Legendary);
}

TEST_F(ProgressTest, SettingsNeedNoGeneralSave) {
    DataUtils::ChangeSound(false);
    DataUtils::HasClaimReward();
    StartAgain();
    EXPECT_FALSE(DataUtils::IsSoundOn());
    EXPECT_TRUE(DataUtils::IsMusicOn());
    // The claim is stored as day and month, so it stops counting at the next midnight.
    EXPECT_EQ(DataUtils::SReward(), "5_3");
    Clock::Set(March(6, 0));
    EXPECT_FALSE(DataUtils::IsClaimReward());
}

TEST_F(ProgressTest, TheWeekStartsOnMonday) {
    Clock::Set(March(7, 23, 59));
    EXPECT_EQ(DataParam::GetWeekDay(), 6);
    Clock::Set(March(8, 0));
    EXPECT_EQ(DataParam::GetWeekDay(), 0);
}

TEST(DisplayTest, FormatsNumbers) {
    EXPECT_EQ(DataUtils::FormatAmount(1234567), "1,234,567");
    // Rounding comes before grouping, so -999.6 gains a separator.
    EXPECT_EQ(DataUtils::FormatAmount(-999.6), "-1,000");
    // A negative value that rounds to zero must not keep its minus sign.
    EXPECT_EQ(DataUtils::GetRealFloat(-0.004f), "0");
    EXPECT_EQ(DataUtils::GetRealFloat(1234.567f), "1234.57");
    EXPECT_EQ(DataUtils::FormatNumber(2.3f * 10), "23");
    // In doubles 0.1 + 0.2 is slightly more than 0.3, and that tail must not be shown.
    EXPECT_EQ(DataUtils::DisplayRichText(1, 0.1 + 0.2), "<color=green>0.3</color>");
}

}  // namespace
}  // namespace zentrix
