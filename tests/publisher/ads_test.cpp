/*
 * Tests advertising calls over the recording host of KitTest. A request goes out as a numbered
 * message, an answer of type 7 decides on the reward, and the callback writes into what Heard
 * gives. Sent also empties the record, so calling it first lets the next check see later messages
 * alone.
 */
#include "publisher/ads/ads.h"
#include "engine/ui/button.h"
#include "publisher/ads/more_game.h"
#include "publisher/ads/show_ads.h"
#include "publisher/kit_test.h"
#include "publisher/other_channels/ios_sdk.h"

namespace zentrix {
namespace {

class AdsTest : public KitTest {
protected:
    static Ads& StartAds() { return World::Get().KeptRoot().AddChild("Ads").Add<Ads>(); }
};

TEST_F(AdsTest, SignsInAndRewardsOnlyTheLastWatchedVideo) {
    Ads& ads = StartAds();
    EXPECT_EQ(Sent(), Lines{"1:"});

    ads.ShowRewardVideo(Note("skipped"));
    // The answer 0 means not watched, so no reward is given. Of the two requests after it, the
    // later replaces the earlier.
    Answer(7, "0");
    ads.ShowRewardVideo(Note("replaced"));
    ads.ShowRewardVideo(Note("watched"));
    EXPECT_EQ(Heard(), Lines{});
    Answer(7, "1");
    EXPECT_EQ(Heard(), Lines{"watched"});

    Sent();
    host.queries["getVideoFlag"] = false;
    ads.ShowRewardVideo(Note("not ready"));
    EXPECT_EQ(Sent(), Lines{});
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(AdsTest, AnAnswerAfterItsScreenHasEndedRunsNothing) {
    SceneObject& screen = World::Create("screen");
    // The callback belongs to screen, which ReplaceScene ends, so the late answer must not run it.
    StartAds().ShowRewardVideo({screen, [] { ADD_FAILURE(); }});
    World::Get().ReplaceScene([] {});
    Answer(7, "1");
}

TEST_F(AdsTest, WithThePlatformSwitchOffEveryCallFallsBack) {
    AppConfig::SDK_ON = false;
    Ads& ads = StartAds();
    Kit().Login(Note("signed in"));
    // The reward is given without an answer, and no message leaves.
    ads.ShowRewardVideo(Note("rewarded"));
    ads.ShowInterstialAd();
    ads.ShowBanner(true);
    Kit().DoEventMultiple("e", {});
    EXPECT_EQ(Heard(), (Lines{"signed in", "rewarded"}));
    EXPECT_EQ(Sent(), Lines{});
    EXPECT_EQ(Kit().GetVersionCode(), "1.0.0.230802_a-1_r");
}

TEST_F(AdsTest, APanelShowsItsAdsAsItOpensAndCloses) {
    StartAds();
    // Created inactive, so the flags are set before the panel first opens.
    SceneObject& panel = World::Create("panel", false);
    ShowAds& ads = panel.Add<ShowAds>();
    ads.showInter = ads.showBannerOnDisable = true;
    Sent();
    panel.SetActive(true);
    panel.SetActive(false);
    EXPECT_EQ(Sent(), (Lines{"14:", "3:", "4:0", "3:"}));
}

TEST_F(AdsTest, TheMoreGamesButtonShowsOnOneStoreOnly) {
    for (const int subChannel : {1000, 1007}) {
        SetSubChannel(subChannel);
        SceneObject& object = World::Create("MoreGame");
        Button& button = object.Add<Button>();
        object.Add<MoreGame>();
        Step();
        // The click is raised for both channels, yet just one message may go out in all.
        button.onClick.Raise();
        EXPECT_EQ(object.IsActiveSelf(), subChannel == 1007);
    }
    EXPECT_EQ(Sent(), Lines{"18:"});
}

TEST_F(AdsTest, AnIosAdPausesOnceAndRestoresTheTimeScale) {
    const IOSSdkInstance channel(true);
    ZelboSdk::OnIOSPauseGameEvent.Connect(*this, Note<bool>("paused"));
    // The first ResumeGame has nothing to resume, and the second StopGame must not save the scale
    // of an already paused game, or 0.5 would be lost.
    Time::SetScale(0.5f);
    for (const char* method : {"ResumeGame", "StopGame", "StopGame", "ResumeGame"})
        Host::Post("ZELBO_SDK_IOS_CALLBACK", method, "");
    Step();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(Heard(), (Lines{"paused true", "paused false"}));
}

}  // namespace

}  // namespace zentrix
