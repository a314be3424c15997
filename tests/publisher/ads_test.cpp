#include "publisher/ads/ad_network_handlers.h"
#include "publisher/ads/ads.h"
#include "publisher/ads/show_ads.h"
#include "publisher/kit_test.h"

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
    StartAds().ShowRewardVideo({screen, [] { ADD_FAILURE(); }});
    World::Get().ReplaceScene([] {});
    Answer(7, "1");
}

TEST_F(AdsTest, WithThePlatformSwitchOffEveryCallFallsBack) {
    AppConfig::SDK_ON = false;
    Ads& ads = StartAds();
    Kit().Login(Note("signed in"));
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
    SceneObject& panel = World::Create("panel", false);
    ShowAds& ads = panel.Add<ShowAds>();
    ads.showInter = ads.showBannerOnDisable = true;
    Sent();
    panel.SetActive(true);
    panel.SetActive(false);
    EXPECT_EQ(Sent(), (Lines{"14:", "3:", "4:0", "3:"}));
}

}  // namespace

}  // namespace zentrix
