/*
 * Buys from the shop and takes rewards for videos, then checks coins, gems and items. Totals are
 * mostly read after a restart, from what was saved. Fast taps and next-day restarts show that one
 * purchase pays once and that daily limits are lifted again.
 */
#include "menus/meta_test.h"

namespace zentrix {
namespace {

class ShopTest : public MetaTest {
protected:
    // The two are summed, so a test need not know which hero got the pieces.
    static int HeroPieces() { return DataUtils::Hero(0)->pices + DataUtils::Hero(1)->pices; }

    // Taps the button's place again and again, as fast as frames allow.
    void Hammer(std::string_view name) {
        const auto buttons = driver.Buttons();
        const auto button = std::ranges::find(buttons, name, &UiSystem::PressableButton::name);
        // A failed ASSERT leaves just this helper; the test that called it goes on.
        ASSERT_NE(button, buttons.end()) << name;
        for (int i = 0; i < 6; ++i) driver.TapAt(button->point);
    }
};

TEST_F(ShopTest, APackNeedsItsGems) {
    SetWallet(0, 9);
    Tap({"Shop", "pack1", "Buy"});
    ExpectNotice("没有足够的宝石");
    EXPECT_EQ(Coins(), 0);

    SetWallet(0, 10);
    Tap({"pack1", "Buy"});
    driver.Wait(0.6f);
    EXPECT_TRUE(driver.CanTap("Bought")) << "the bought state follows the reward animation";
    Restart();
    EXPECT_TRUE(driver.Sees("3,000"));
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(DataUtils::HPPack(), 10);
}

TEST_F(ShopTest, AHammeredPackIsPaidOnceAndShowsItsHeroAfterTheAnimation) {
    SetWallet(0, 100);
    Tap({"Shop", "pack2"});
    // One payment of 30 takes 100 gems to 70; a second would leave 40.
    Hammer("Buy");
    driver.Press(Key::Escape);
    EXPECT_TRUE(driver.Buttons().empty());
    driver.Wait(1.2f);
    Tap({"Bought"});
    EXPECT_TRUE(driver.CanTap("pack2"));

    Restart();
    EXPECT_EQ(Gems(), 70);
    EXPECT_EQ(Coins(), 9000);
    EXPECT_EQ(HeroPieces(), 5);
}

TEST_F(ShopTest, GemsComeAtOnceFromATileOrFromItsContentsPanel) {
    Tap({"Shop", "宝石", "220gem", "25gemInfo"});
    EXPECT_TRUE(driver.Sees("购买25个宝石"));
    driver.TapAt({640, 360});
    EXPECT_TRUE(driver.CanTap("Buy")) << "only the backdrop closes the panel";
    Hammer("Buy");
    // 220 from the tile and 25 from the panel, paid once in spite of six taps.
    EXPECT_EQ(Gems(), 245);
}

TEST_F(ShopTest, OpenedByAnotherScreenBeforeAnyTabWasChosenItShowsOnePage) {
    // The empty wallet cannot pay for the offer, which leads to the shop's packs.
    Tap({"Market", "BuyOffer0"});
    EXPECT_TRUE(driver.CanTap("pack1"));
    EXPECT_FALSE(driver.CanTap("Chest0") || driver.CanTap("25gem"));
}

TEST_F(ShopTest, TenGemVideosPayADay) {
    Tap({"Shop"});
    // Ten videos at 25 gems make 250. The eleventh is refused even after a restart; two more on
    // the next day bring 300.
    for (int i = 0; i < 10; ++i) Tap({"GemVideo"});
    Restart();
    Tap({"Shop", "GemVideo"});
    ExpectNotice("今日已达观看次数上限");
    EXPECT_EQ(Gems(), 250);

    Restart(1);
    Tap({"Shop", "GemVideo", "GemVideo", "CoinVideo"});
    EXPECT_EQ(Gems(), 300);
    EXPECT_EQ(Coins(), 200);
}

TEST_F(ShopTest, AVideoThatIsSkippedOrMissingGrantsNothing) {
    for (const VideoPolicy policy : {VideoPolicy::Skipped, VideoPolicy::None}) {
        driver.SetVideo(policy);
        Tap({"Shop", "GemVideo", "CoinVideo", "Back", "FreeRewards", "WatchVideo", "Close", "StarterPack", "TakePack"});
        // One sum stands for four counters that must all stay 0.
        EXPECT_EQ(Coins() + Gems() + DataUtils::HPPack() + DataParam::indexRewardVideo, 0);
        EXPECT_TRUE(driver.CanTap("StarterPack"));
    }
}

TEST_F(ShopTest, TheLadderPaysEachRungOnceADay) {
    Tap({"FreeRewards", "WatchVideo", "WatchVideo"});
    Restart();
    // The ladder goes on from where it stood before the restart, and the last tap finds the day's
    // rungs used up.
    Tap({"FreeRewards", "WatchVideo", "WatchVideo", "WatchVideo", "WatchVideo"});
    ExpectNotice("今日次数用完，请明天再来领取！");
    EXPECT_EQ(Coins(), 1300);
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(DataUtils::HPPack(), 2);

    Restart(1);
    Tap({"FreeRewards", "WatchVideo"});
    EXPECT_EQ(Coins(), 1600);
}

TEST_F(ShopTest, TheStarterPackIsGivenOnce) {
    Tap({"StarterPack", "TakePack"});
    EXPECT_FALSE(driver.CanTap("StarterPack"));
    Restart();
    EXPECT_FALSE(driver.CanTap("StarterPack"));
    EXPECT_TRUE(DataUtils::OwnsCrafted("W7", eLevel::Normal));
    EXPECT_EQ(Coins(), 3000);
    EXPECT_EQ(DataUtils::HPPack(), 5);
}

}  // namespace
}  // namespace zentrix
