/*
 * Plays the reward screens through their buttons and checks what the player's data holds
 * afterwards. A test sets up money, odds or video behaviour, taps its way through, and mostly
 * restarts before reading totals, so the numbers come from what was saved. Moving the clock brings
 * the next day's gifts, quests and membership pay.
 */
#include "menus/meta_test.h"

namespace zentrix {
namespace {

using RewardsTest = MetaTest;

TEST_F(RewardsTest, AChestGivesOneLotOfEachKindByItsRowOfOdds) {
    auto& odds = DataController::instance->tilemanhquay;
    // Each row puts its whole 100 on one place, so chance plays no part: place 1 is expected to
    // give item number 2, place 5 item number 6.
    odds = {{{0, 100, 0, 0, 0, 0}}, {{0, 0, 0, 0, 0, 100}}};
    SetWallet(899, 1200);
    Tap({"商店", "幸运宝箱", "Chest0", "BuyChest"});
    EXPECT_FALSE(driver.CanTap("Chest0")) << "too few coins lead to the packs";

    Tap({"幸运宝箱"});
    // Three buys use up the 1200 gems and leave 5 + 10 = 15 pieces of each kind, while the 899
    // coins stay.
    for (int i = 0; i < 3; ++i) {
        Tap({"Chest3", "BuyChest"});
        driver.Wait(3);
        Tap({"CloseConfirm"});
    }
    Restart();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Coins(), 899);
    for (int kind = 0; kind < kKindCount; ++kind) {
        EXPECT_EQ(DataUtils::PiecesOf(ItemId(static_cast<eType>(kind), 2), eLevel::Legendary), 5);
        EXPECT_EQ(DataUtils::PiecesOf(ItemId(static_cast<eType>(kind), 6), eLevel::Legendary), 10);
    }
}

TEST_F(RewardsTest, TheMarketSellsFivePiecesAndRenewsForAVideoAndThenForGems) {
    const auto& stock = DataController::blackMarketSave;
    const BlackMarketData offer = stock[3];
    const int price = static_cast<int>(offer.GiaBanCoin);
    // Coins for six buys show that the sixth fails for want of stock and not of money. The 29 gems
    // pay for one refresh at 15 and leave 14, too few for another.
    SetWallet(6 * price, 29);
    Tap({"黑市", "Offer3"});
    ExpectNotice("物品信息");
    for (int i = 0; i < 5; ++i) {
        Tap({"BuyOffer3"});
        ExpectNotice("祝贺");
    }
    Tap({"BuyOffer3", "Back"});

    Restart();
    EXPECT_EQ(Coins(), price);
    EXPECT_EQ(DataUtils::PiecesOf(offer.ID, *ParseRarity(offer.Level)), 5);
    driver.SetVideo(VideoPolicy::Skipped);
    Tap({"黑市", "Refresh"});
    EXPECT_EQ(stock[3].countnumber, 0);
    driver.SetVideo(VideoPolicy::Watched);
    Tap({"Refresh"});
    EXPECT_EQ(stock[3].countnumber, 5);
    Tap({"Refresh", "Refresh"});
    EXPECT_TRUE(driver.CanTap("幸运宝箱")) << "too few gems lead to the shop";

    Restart();
    EXPECT_EQ(Gems(), 14);
    EXPECT_EQ(DataParam::countResetBlackMarket, 2);
}

TEST_F(RewardsTest, EightDaysOfTheCalendar) {
    driver.SetVideo(VideoPolicy::None);
    Tap({"签到", "ClaimGiftX2"});
    ExpectNotice("视频不可用，请稍后再试");
    driver.SetVideo(VideoPolicy::Watched);
    Tap({"ClaimGiftX2"});
    Restart();
    Tap({"签到"});
    EXPECT_FALSE(driver.CanTap("ClaimGift"));
    EXPECT_EQ(Coins(), 2000);

    Restart(1);  // this day's gift is left
    // Day 0 was claimed and day 1 skipped, so the loop claims from day 2 on and leaves one gift
    // for Reclaim1.
    for (int day = 2; day < kGiftDays; ++day) {
        Restart(1);
        Tap({"签到", "ClaimGift"});
    }
    Tap({"签到", "Reclaim1"});
    EXPECT_FALSE(driver.CanTap("Reclaim0") || driver.CanTap("Reclaim1"));

    Restart(1);
    EXPECT_EQ(DataUtils::Hero(1)->pices, 10);
    EXPECT_EQ(DataUtils::PiecesOf("W4", eLevel::Rare), 10);
    EXPECT_EQ(AllPieces(), 30);
    EXPECT_EQ(Gems(), 50);
    EXPECT_EQ(DataUtils::HPPack(), 5);
    Tap({"签到", "ClaimGift"});
    EXPECT_THAT(Coins(), testing::AnyOf(4500, 5000));
}

TEST_F(RewardsTest, TheItemGiftComesOnceADayAndDoublesOnlyForAWatchedVideo) {
    Tap({"每日礼物", "TakeX2Gift"});
    EXPECT_FALSE(driver.CanTap("每日礼物"));
    Restart();
    EXPECT_FALSE(driver.CanTap("每日礼物"));
    EXPECT_EQ(AllPieces(), 4);

    Restart(1);
    driver.SetVideo(VideoPolicy::Skipped);
    // A skipped video still gives the plain gift of 2 pieces, so the 4 of the doubled one become
    // 6.
    Tap({"每日礼物", "TakeX2Gift"});
    EXPECT_EQ(AllPieces(), 6);
}

TEST_F(RewardsTest, TwoFingersAtOnceOrAFlurryOfTapsPayOnlyOnce) {
    const auto pointOf = [this](std::string_view name) {
        const auto buttons = driver.Buttons();
        // A missing name makes find return the end, and at then throws instead of reading past the
        // list.
        return buttons.at(std::ranges::find(buttons, name, &UiSystem::PressableButton::name) - buttons.begin()).point;
    };
    Tap({"签到"});
    const Vec2 doubled = pointOf("ClaimGiftX2"), plain = pointOf("ClaimGift");
    // Both fingers act before one Step, so both buttons get the press, and then the release, in
    // the same frame. Just one plain gift of 1000 may be paid.
    for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
        driver.Pointer(kind, doubled, 1);
        driver.Pointer(kind, plain, 2);
        driver.Step();
    }
    driver.Wait(1);
    EXPECT_EQ(Coins(), 1000);

    // A full wallet keeps lack of gems from being what stops a second buy.
    SetWallet(0, 100'000);
    Tap({"商店", "幸运宝箱", "Chest1"});
    const Vec2 buy = pointOf("BuyChest");
    for (int i = 0; i < 6; ++i) driver.TapAt(buy);
    EXPECT_EQ(AllPieces(), 3 * kKindCount);
}

TEST_F(RewardsTest, ClaimingEveryQuestCompletesTheLastOneAndAnAchievement) {
    const auto& today = DataController::saveIndexQuest;
    // The day is moved on until the drawn list ends with the quest for finishing all others, which
    // the claims below need.
    while (today.back() != kQuestAllOthers) {
        Clock::Set(Clock::Now().AddDays(1));
        DataController::instance->LoadDailyQuest();
    }
    Tap({"任务", "ClaimQuest0", "Close"});
    EXPECT_EQ(DataParam::countdonedailyquest, 0) << "it is not reached yet";
    std::array<int, kRewardHealthPacks + 1> due{};
    // Adds up what the rows promise by reward type, where 1 is gems, 2 coins and 3 health packs.
    // The last quest gets no progress here: claiming the others has to finish it.
    for (const int index : today) {
        const DailyQuest& quest = DataController::allSaveDailyQuest[index];
        due[quest.RewardsType] += quest.SoLuongRewards;
        if (index != kQuestAllOthers) DataController::instance->DoDailyQuest(index, quest.Soluong);
    }
    Tap({"任务", "ClaimQuest0", "ClaimQuest1", "Close"});

    Restart();
    Tap({"任务", "ClaimQuest2", "ClaimQuest3", "ClaimQuest4"});
    EXPECT_EQ(due, (std::array{0, Gems(), Coins(), DataUtils::HPPack()}));
    Tap({"成就", "ClaimAchievement12"});

    Restart(1);
    EXPECT_EQ(DataController::saveAllAchievement[kAchieveAllQuests].currentLevel, 2);
    Tap({"任务"});
    EXPECT_FALSE(driver.Sees("已完成"));
    EXPECT_TRUE(driver.Sees("剩余刷新时间: 11:5"));
}

TEST_F(RewardsTest, AnAchievementIsDoneAfterItsLastLevel) {
    const Achievement row = DataController::instance->allAchievement[kAchieveAllQuests];
    int gems = 0;
    for (std::size_t level = 0; level < row.maxNumber.size(); ++level) {
        DataController::instance->DoAchievement(kAchieveAllQuests, row.maxNumber[level]);
        Tap({"任务", "成就", "ClaimAchievement12", "Close"});
        gems += row.maxNumberReward[level];
    }
    Restart();
    DataController::instance->DoAchievement(kAchieveAllQuests, 999);
    EXPECT_FALSE(DataController::instance->CheckWarningAchievement());
    EXPECT_EQ(Gems(), gems);
}

TEST_F(RewardsTest, MembershipPaysDailyRunsOutAndCanBeBoughtAgain) {
    // Two days are left. Together their claims pay 2000 coins and 60 gems, and the day after them
    // adds nothing.
    DataController::primeAccout.countDay = 2;
    Tap({"会员", "ClaimGems"});
    EXPECT_TRUE(driver.Sees("2天后结束"));
    Tap({"ClaimCoins"});
    Restart();
    Tap({"会员"});
    EXPECT_TRUE(driver.Sees("1天后结束"));
    EXPECT_FALSE(driver.CanTap("ClaimGems") || driver.CanTap("ClaimCoins"));

    Restart(1);
    Tap({"会员", "ClaimCoins", "ClaimGems", "BuyPremium"});
    EXPECT_TRUE(driver.CanTap("幸运宝箱")) << "too few gems lead to the shop";
    Restart(1);
    EXPECT_EQ(std::pair(Coins(), Gems()), std::pair(2000, 60));
    EXPECT_EQ(DataController::saveIndexQuest.size(), 3);

    SetWallet(0, 500);
    Tap({"会员", "BuyPremium"});
    Restart();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(DataController::saveIndexQuest.size(), 5);
    EXPECT_EQ(DataController::primeAccout.countDay, 30);
}

}  // namespace
}  // namespace zentrix
