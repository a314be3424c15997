/*
 * Plays battles up to their defeat, victory and pause panels and checks what each button does to
 * coins, gems, the game state and the scene that loads next. A test starts a battle, brings on an
 * end with Lose or Win, and then taps buttons through the driver or calls the panel's handlers
 * itself. DataParam and DataUtils are static, so payouts are checked against the coins read before
 * the end.
 */
#include "battle/mission_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "engine/ui/slider.h"
#include "publisher/ads/ads.h"
#include "support/battle_test.h"

namespace zentrix {
namespace {

class UIPanelTest : public BattleTest {
protected:
    // Strikes on every check, not once, until the panel itself is up, so the caller can tap its
    // buttons straight away.
    void Lose() {
        ASSERT_TRUE(driver.WaitUntil(
            [] {
                Hero().TakeDamage(Hero().maxHealth * 10, false);
                return Screen().defeatPanel->IsActiveSelf();
            },
            20));
        driver.Wait(0.5f);
    }
    // Calls the win directly, without a run to the map's end, and waits until the victory panel
    // can be used.
    void Win() {
        Battle().DelayWinFunc();
        driver.Wait(4.5f);
    }
    static int Coins() { return DataUtils::playerInfo.coins; }
};

TEST_F(UIPanelTest, GemsBuyOneReviveAndTheSecondDefeatPaysTheCoinsOnce) {
    Start();
    const int coins = Coins();
    // The fraction shows the rounding: 7.9 collected coins pay out 7.
    DataParam::totalCoin = 7.9f;
    // One gem short, so the first tap must change nothing. The gem added later makes the exact
    // price, which is why none are left after the revive.
    DataUtils::playerInfo.gems = UIPanel::pricesGemRevive - 1;
    Lose();
    EXPECT_EQ(Screen().btnReviveByGem->tint, Button::kGreyed);
    driver.Tap("ReviveByGem");
    EXPECT_EQ(Battle().gameState, GameState::gameover);

    ++DataUtils::playerInfo.gems;
    driver.Tap("ReviveByGem");
    EXPECT_EQ(Battle().gameState, GameState::play);
    EXPECT_EQ(Hero().health, Hero().maxHealth);
    EXPECT_EQ(DataUtils::playerInfo.gems, 0);
    EXPECT_EQ(Coins(), coins);

    Lose();
    // The defeat is announced again on top of the one that Lose brought; paying on both would give
    // at least 14 coins.
    Screen().DisplayDefeatNPCDIE();
    EXPECT_FALSE(driver.CanTap("ReviveByGem") || driver.CanTap("ReviveByVideo"));
    EXPECT_EQ(Coins(), coins + 7);
}

TEST_F(UIPanelTest, OnlyAWatchedVideoRevives) {
    Start();
    Lose();
    // Watched has to come last: it ends the defeat, while the other two must leave the offer open
    // for the next tap.
    for (const VideoPolicy video : {VideoPolicy::None, VideoPolicy::Skipped, VideoPolicy::Watched}) {
        driver.SetVideo(video);
        driver.Tap("ReviveByVideo");
        driver.Step(2);
        EXPECT_EQ(Battle().gameState == GameState::play, video == VideoPolicy::Watched);
    }
}

TEST_F(UIPanelTest, AVideoThatEndsAfterTheOfferHasGoneRevivesNobody) {
    Start();
    Lose();
    driver.SetVideo(VideoPolicy::Card);
    driver.Tap("ReviveByVideo");
    // The offer goes while the video is still running, and the wait then lets it end.
    Screen().DisplayDefeatNPCDIE();
    driver.Wait(4);
    EXPECT_EQ(Battle().gameState, GameState::gameover);
    EXPECT_TRUE(driver.CanTap("BackToWorld"));
}

TEST_F(UIPanelTest, LeavingFromTheOfferForfeitsTheCoinsAndAsksForOneMenuScreen) {
    Start();
    const int coins = Coins();
    DataParam::totalCoin = 50;
    Lose();
    driver.Tap("BackToWorld");
    EXPECT_EQ(Coins(), coins);
    // Unequal means that exactly one of the two screens is asked for.
    EXPECT_NE(Ads::Instance->showHeroPanel, Ads::Instance->showGearPanel);
    EXPECT_EQ(DataParam::nextSceneAfterLoad, 1);
}

TEST_F(UIPanelTest, TheVictoryListsADoneMissionFirstAndStandsAlone) {
    Start();
    // A combo of 99 is never reached, but fewer than 1 revive is, so the second entry is the done
    // one and its text, mission3name, has to come first.
    MissionController::Instance->listMissions = {{kMissionCombo, 99}, {kMissionFewRevives, 1}};
    // Gives the victory an open defeat panel to close.
    Screen().DisplayDefeat();
    Win();
    EXPECT_EQ(Screen().missionTexts[1]->GetText(), MissionController::CurrentRow().mission3name);
    EXPECT_FALSE(Screen().defeatPanel->IsActiveSelf());
    Screen().DisplayDefeatNPCDIE();
    EXPECT_FALSE(Screen().defeatPanel->IsActiveSelf());

    driver.Wait(2.5f);
    EXPECT_TRUE(Screen().winPanel->Find("Body/Star1/star")->IsActiveSelf());
    EXPECT_FALSE(Screen().winPanel->Find("Body/Star2/star")->IsActiveSelf());
    // A first clear offers to wear its item.
    driver.Tap("Equip");
    EXPECT_TRUE(driver.CanTap("Next"));
}

TEST_F(UIPanelTest, ASecondPressOfALeavingButtonDoesNothing) {
    Start();
    Win();
    // No frame passes between these calls, so the scene cannot change in between. A second Next
    // that counted would make the index 2, and the way back to the world would ask for scene 1.
    Screen().BtnNext();
    Screen().BtnNext();
    Screen().BtnBackToWorldWin();
    EXPECT_EQ(DataParam::indexMap, 1);
    EXPECT_EQ(DataParam::nextSceneAfterLoad, 2);
    EXPECT_FALSE(DataParam::showstarterpack);
}

TEST_F(UIPanelTest, NextOnAChaptersLastMapGoesToTheMenuAndItsStarterPack) {
    // Maps count from 0, so 7 is the eighth and last, and the index must not move past it.
    Start({}, {.map = 7});
    Win();
    driver.Tap("Next");
    EXPECT_EQ(DataParam::indexMap, 7);
    EXPECT_EQ(DataParam::nextSceneAfterLoad, 1);
    EXPECT_TRUE(DataParam::showstarterpack);
}

TEST_F(UIPanelTest, ArrowKeysDriveTheHeroAndTheMiniMapStaysAtItsEnd) {
    Start();
    // With a length of 4, x = 2 is halfway and reads 0.5. x = 5 lies past the end, and running
    // back must not lower the full slider.
    Battle().currentMap->distanceMap = 4;
    RunTo(2);
    EXPECT_NEAR(Screen().slideMiniMap->Value(), 0.5f, 0.05f);
    RunTo(5);
    driver.Press(Key::Left, 0.7f);
    EXPECT_EQ(Screen().slideMiniMap->Value(), 1);
    EXPECT_TRUE(HoldUntil(
        Key::Down, [] { return Hero().playerState == PlayerState::Sit; }, 0.1f));
    EXPECT_TRUE(Hero().FlipX());
}

TEST_F(UIPanelTest, EscapePausesAndResumes) {
    Start();
    for (const float scale : {0, 1}) {
        driver.Press(Key::Escape);
        driver.Step(2);
        EXPECT_EQ(Time::Scale(), scale);
    }
}

}  // namespace

}  // namespace zentrix
