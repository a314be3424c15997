#include "playtest/driver.h"
#include "support/engine_test.h"

namespace zentrix {
namespace {

// The demonstration scenes over the stand-in host. Their log shows on the screen.
class BridgeDemoTest : public FaultCheckedTest {
protected:
    BridgeDemoTest() { driver.Wait(1); }

    Driver driver{{.start = Start::BridgeDemo}};
};

TEST_F(BridgeDemoTest, TheVideoCardRewardsOnlyAWaitOfThreeRealSeconds) {
    driver.SetVideo(VideoPolicy::Card);
    Time::SetScale(0);
    driver.Tap("ShowReward");
    driver.Wait(2.5f);
    EXPECT_FALSE(driver.CanTap("ShowReward"));
    driver.Tap("CloseVideo");
    driver.Wait(4);
    EXPECT_TRUE(driver.Sees("激励视频播放失败"));
    EXPECT_FALSE(driver.Sees("激励视频播放成功"));

    driver.Tap("ShowReward");
    driver.Wait(3.2f);
    EXPECT_TRUE(driver.Sees("激励视频播放成功"));
}

TEST_F(BridgeDemoTest, ButtonsGetTheirAnswers) {
    EXPECT_TRUE(driver.Sees("uid为desktop"));
    const std::pair<const char*, const char*> table[] = {
        {"ExampleAD", "账号"},
        {"LogoutButton", "登出账号成功！"},
        {"LoginButton", "登录成功！"},
        {"SwitchAccountButton", "切换账号成功！"},
        {"广告", "展示横幅"},
        {"ShowHiddenVideo", "激励视频播放成功"},
        {"其他", "互推"},
        {"getQueryGameDateURL", "url地址：https://data.invalid/1.0.1"},
        {"setGameArchive", "存档数据存档的游戏数据/Game data to be archived"},
        {"clearGameArchive", R"(Game data{"gameArchive":""})"},
        {"getBlockedWords", "查询是否成功：True      是否包括敏感词：False"},
        {"BackToMain", "平台桥接演示"},
    };
    for (const auto& [button, text] : table) {
        driver.Tap(button);
        driver.Wait(0.1f);
        EXPECT_TRUE(driver.Sees(text)) << button;
    }
}

}  // namespace

}  // namespace zentrix
