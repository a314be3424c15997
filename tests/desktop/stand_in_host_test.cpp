/*
 * Plays the platform bridge demo by tapping its buttons and checks both ends of each call: what
 * was sent to the host and what the player then sees. The fixture collects the lines of
 * Log::written in one string, and the tests clear it before a tap so that old lines cannot satisfy
 * a check. One test covers the timing of the video card, the other walks through the scenes button
 * by button.
 */
#include <gmock/gmock.h>

#include <set>

#include "playtest/driver.h"
#include "publisher/channel/sdk_manager.h"
#include "support/engine_test.h"

namespace zentrix {
namespace {

// The demonstration scenes over the stand-in host. Their log shows on the screen.
class BridgeDemoTest : public FaultCheckedTest {
protected:
    BridgeDemoTest() {
        driver.Wait(1);
        Log::written.Connect(driver, [this](LogLevel, std::string_view line) { log += std::string(line) + '\n'; });
    }

    // Declared before driver, so it is destroyed after it: the handler connected through driver
    // writes into this string.
    std::string log;
    Driver driver{{.start = Start::BridgeDemo}};
};

TEST_F(BridgeDemoTest, TheVideoCardRewardsOnlyAWaitOfThreeRealSeconds) {
    driver.SetVideo(VideoPolicy::Card);
    // Game time stands still from here on, so the card can finish only if it counts real seconds.
    Time::SetScale(0);
    driver.Tap("ShowReward");
    driver.Wait(2.5f);
    EXPECT_FALSE(driver.CanTap("ShowReward"));
    driver.Press(Key::Escape);
    EXPECT_FALSE(driver.Sees("Host command 8")) << "keys must not reach the game under the card";
    driver.Tap("CloseVideo");
    // Together with the 2.5 seconds before, this goes well past the card's three, so a reward that
    // still came after the early close would show.
    driver.Wait(4);
    EXPECT_TRUE(driver.Sees("激励视频播放失败"));
    EXPECT_FALSE(driver.Sees("激励视频播放成功"));

    log.clear();
    driver.Tap("ShowReward");
    // A second request while the card is up, made directly because the card covers the button. If
    // it were rewarded too, the log would end with two success lines and the match would fail.
    SDKManager::Instance().ShowReward();
    driver.Wait(3.2f);
    EXPECT_THAT(log, testing::EndsWith("Host command 5 \n激励视频播放成功\n")) << "one card, one reward";
    driver.Press(Key::Escape);
    EXPECT_TRUE(driver.Sees("Host command 8"));
}

TEST_F(BridgeDemoTest, EveryButtonReachesTheHostAndShowsItsAnswer) {
    EXPECT_TRUE(driver.Sees("uid为desktop"));
    struct Press {
        const char* button;
        const char* sent = "";  // The last call to the host; none for a button that only leads on, or is refused.
        const char* shown = "";
    };
    // The order matters, as each tap starts from the state the one before it left. The first
    // LoginButton sends nothing because the player is already logged in. After the first
    // LogoutButton, a second one and SwitchAccountButton are refused until LoginButton sends
    // command 1.
    const Press presses[] = {
        {"Login", "", "玩家已经登录"},
        {"ShowBanner", "command 4 0"},
        {"ShowInters", "query getIntersFlag", "mainPanel 显示插屏"},
        {"ShowReward", "command 5 ", "激励视频播放成功"},
        {"Exit", "command 8 "},
        {"ExampleAD", "", "账号"},
        {"Tab0"},
        {"LoginButton"},
        {"LogoutButton", "command 23 ", "登出账号成功！"},
        {"LogoutButton"},
        {"SwitchAccountButton"},
        {"LoginButton", "command 1 ", "登录成功！"},
        {"SwitchAccountButton", "command 22 ", "切换账号成功！"},
        {"Tab1"},
        {"ShowBannerAD", "command 4 0"},
        {"HideBannerAD", "command 14 "},
        {"GetInterFlag", "query getIntersFlag"},
        {"ShowInterAD", "query getIntersFlag"},
        {"GetRewardADFlag", "query getVideoFlag"},
        {"ShowRewardAD", "command 5 ", "激励视频播放成功"},
        {"GetBigNativeAD", "query getBigNativeFlag"},
        {"ShowBigNativeAD", "query getBigNativeFlag"},
        {"GetHiddenVideoFlag", "query getHiddenVideoFlag"},
        {"ShowHiddenVideo", "command 32 ", "激励视频播放成功"},
        {"Tab2"},
        {"getQueryGameDateURL", "command 12 1.0.1", "url地址：https://data.invalid/1.0.1"},
        {"setGameArchive", "command 25 1_存档的游戏数据/Game data to be archived"},
        {"getGameArchive", "command 26 1", "存档数据存档的游戏数据/Game data to be archived"},
        {"clearGameArchive", "command 31 1", R"(Game data{"gameArchive":""})"},
        {"UmCustomEvent", "command 20 CustomEvent"},
        {"UmCustomEvents", "command 20 Coin 100"},
        {"getBlockedWords", "command 30 sb", "查询是否成功：True      是否包括敏感词：False"},
        {"requestChannelValue", "query requestChannelValue"},
        {"selectmutualPush", "command 37 0"},
        {"BackToMain", "", "平台桥接演示"},
    };
    std::set<std::string> offered, pressed;
    for (const auto& [button, sent, shown] : presses) {
        SCOPED_TRACE(button);
        // Collects what the screen offers before each tap. The comparison at the end then fails
        // for a button that was seen but has no row in the table.
        for (const auto& offer : driver.Buttons()) offered.insert(offer.name);
        pressed.insert(button);
        log.clear();
        driver.Tap(button);
        driver.Wait(0.4f);
        // Takes the last call in the log and cuts off the five characters of "Host ", so "Host
        // command 4 0" becomes "command 4 0". Without a call the result is empty, which is what
        // rows with no sent text expect.
        const size_t call = log.rfind("Host ");
        EXPECT_EQ(call == log.npos ? "" : log.substr(call + 5, log.find('\n', call) - call - 5), sent);
        EXPECT_TRUE(driver.Sees(sent) && driver.Sees(shown));
        if (*sent) {
            EXPECT_THAT(log, testing::HasSubstr(shown)) << "not a line left from an earlier press";
        }
    }
    EXPECT_EQ(offered, pressed);
}

}  // namespace

}  // namespace zentrix
