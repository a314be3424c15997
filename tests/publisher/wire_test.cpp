#include "engine/platform/input.h"
#include "publisher/channel/channel_sdk_callback.h"
#include "publisher/channel/exit_btn_checker.h"
#include "publisher/channel/sdk_manager.h"
#include "publisher/kit_test.h"

namespace zentrix {
namespace {

using WireTest = KitTest;

TEST_F(WireTest, EveryOperationSendsItsCodeAndPayload) {
    SDKManager& manager = SDKManager::Instance();
    ChannelSDKInterface& channel = ChannelSDKInterface::Instance();
    const std::pair<std::function<void()>, std::string> table[] = {
        {[&] { Kit().Login({}); }, "1:"},
        {[&] { Kit().ShowInters("x"); }, "3:"},
        {[&] { Kit().ShowBanner(BannerType::Bottom); }, "4:0"},
        {[&] { Kit().ShowBanner(BannerType::Top); }, "4:1"},
        {[&] { Kit().ShowVideo("x", {}); }, "5:"},
        {[&] { Kit().Exit(); }, "8:"},
        {[&] { manager.ShowSplash(); }, "11:"},
        {[&] { manager.QueryGameDate("1.0.1"); }, "12:1.0.1"},
        {[&] { channel.Openforum(); }, "13:"},
        {[&] { Kit().HideBanner(); }, "14:"},
        {[&] { Kit().HideBigNative(); }, "16:"},
        {[&] { channel.checkBigNative(); }, "17:"},
        {[&] { Kit().OpenMoreGame(); }, "18:"},
        {[&] { Kit().ShowBigNative(); }, "19:"},
        {[&] { manager.UmCustomEvent("e"); }, "20:e"},
        {[&] { manager.UmCustomEvents("Coin", "100"); }, "20:Coin 100"},
        {[&] { manager.switchAccount(); }, "22:"},
        {[&] { manager.Logout(); }, "23:"},
        {[&] { channel.UmRegisterEvent("e"); }, "24:e"},
        {[&] { manager.setGameArchive("1", "text"); }, "25:1_text"},
        {[&] { manager.getGameArchive("1"); }, "26:1"},
        {[&] { manager.getBlockedWords("word"); }, "30:word"},
        {[&] { manager.getBlockedWords(""); }, "30:default"},
        {[&] { manager.ClearGameArchive("1"); }, "31:1"},
        {[&] { manager.ShowHiddenVideo(); }, "32:"},
        {[&] { Kit().ShowFloatIconAd(0.5f, 0.25f); }, R"(34:{"PosX":0.5,"PosY":0.25})"},
        {[&] { Kit().HideFloatIcon(); }, "35:"},
        {[&] { manager.setReportEvent("e"); }, "36:e"},
        {[&] { manager.SelectmutualPush(2); }, "37:2"},
        {[&] {
             Kit().SetUserProperty({"a", 1, true, 0.5f, "a", "x"});
         },
         R"(38:{"a":"x","True":0.5})"},
        {[&] { Kit().DotEvent("e", "f", "v", EventLevel::Level_3); },
         R"({"eventName":"e","data":{"f":"v"},"level":3})"},
        {[&] { Kit().DotEvent("e", "f", "", EventLevel::Level_3); }, R"({"eventName":"e","data":{"f":1},"level":0})"},
        {[&] { Kit().DotEvent("e", " ", 2, EventLevel::Level_1); }, R"({"eventName":"e","data":{},"level":1})"},
        {[&] {
             Kit().DoEventMultiple("e", {"n", 0.1f, "b", true, "odd"});
         },
         R"({"eventName":"e","data":{"n":0.1,"b":true},"level":0})"},
        {[&] {
             Kit().DoEventMultiple("e", KVItems{{{"z", 1}, {2, "y"}}}, EventLevel::Level_2);
         },
         R"({"eventName":"e","data":{"z":1,"2":"y"},"level":2})"},
    };
    for (const auto& [operation, expected] : table) {
        operation();
        EXPECT_EQ(Sent(), Lines{expected});
    }
}

TEST_F(WireTest, SendsNothingThatIsNotReadyOrNotWhole) {
    for (const char* flag : {"getIntersFlag", "getVideoFlag", "getBigNativeFlag", "getHiddenVideoFlag"})
        host.queries[flag] = false;
    Kit().ShowInters("x");
    Kit().ShowVideo("x", {});
    Kit().ShowBigNative();
    SDKManager::Instance().ShowHiddenVideo();
    Kit().SetUserProperty({"a", 1, "b"});
    EXPECT_EQ(Sent(), Lines{});
}

TEST_F(WireTest, EveryAnswerRunsItsActionAndMalformedOnesAreDropped) {
    SDKManager::Instance();
    ChannelSDKInterface& channel = ChannelSDKInterface::Instance();
    channel.OnInitSDKSuccessful = Note("started");
    channel.OnInitSDKFail = Note("not started");
    channel.OnLoginSuccess = Note("signed in");
    channel.OnLoginFail = Note("refused");
    channel.OnRewardVideo = Note<std::string>("video");
    channel.OnResourceResult = Note<std::string>("resource");
    channel.OnLoginOut = Note("signed out");
    channel.OnSwitchAccount = Note("switched");
    channel.OnGameArchiveResult = Note<std::string>("archive");
    channel.OnBlockedWordsResult = Note<bool, bool>("words");
    Log::written.Connect(*this, [this](LogLevel level, std::string_view) {
        if (level == LogLevel::Error) heard.push_back("dropped");
    });
    const std::pair<std::string, Lines> table[] = {
        {R"({"type":0,"msg":""})", {"started"}},
        {R"({"type":1,"msg":""})", {"not started"}},
        {R"({"type":2,"msg":"u7"})", {"signed in"}},
        {R"({"type":3,"msg":""})", {"refused"}},
        {R"({"type":7,"msg":"0"})", {"video 0"}},
        {R"({"type":"7","msg":1})", {"video 1"}},
        {R"({"type":8,"msg":true})", {"resource True"}},
        {R"({"type":9,"msg":""})", {"signed out"}},
        {R"({"type":10,"msg":""})", {"switched"}},
        {R"({"type":12,"msg":"{\"gameArchive\":\"a\"}"})", {R"(archive {"gameArchive":"a"})"}},
        {R"({"type":13,"msg":"TRUE_false"})", {"words true false"}},
        {R"({"type":4,"msg":""})", {}},
        {R"({"type":14,"msg":""})", {}},
        {R"({"type":-1,"msg":""})", {}},
        {R"({"type":13,"msg":"true"})", {"dropped"}},
        {R"({"type":7.5,"msg":"1"})", {"dropped"}},
        {R"({"type":7})", {"dropped"}},
        {R"([7,"1"])", {"dropped"}},
        {"{", {"dropped"}},
        {R"({"type":8,"msg":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}", {"dropped"}},
    };
    for (const auto& [answer, expected] : table) {
        Receive(answer);
        EXPECT_EQ(Heard(), expected) << answer.substr(0, 60);
    }
    EXPECT_EQ(SDKManager::Instance().GetUid(), "u7");
}

TEST_F(WireTest, ASignInRunsOneOfItsActionsOnce) {
    Kit().Login(Note("success"), Note("fail"));
    Answer(3);
    Answer(2);
    EXPECT_EQ(Heard(), Lines{"fail"});
    EXPECT_EQ(Sent(), Lines{"1:"});

    // Signed in by now: nothing goes out, and the action waits for a later answer.
    Kit().Login(Note("again"));
    EXPECT_EQ(Sent(), Lines{});
    Answer(10);
    EXPECT_EQ(Heard(), Lines{"again"});

    SetSubChannel(2039);
    Kit().Login(Note("at once"));
    EXPECT_EQ(Heard(), Lines{"at once"});
    EXPECT_EQ(Sent(), Lines{"1:"});
}

TEST_F(WireTest, SigningOutQuitsOnlyWhereTheStoreDemandsIt) {
    for (const auto& [subChannel, quits] : {std::pair{1007, false}, {1006, true}, {2019, true}}) {
        Relaunch();
        SetSubChannel(subChannel);
        Kit().Login({});
        Answer(2);
        Sent();
        Answer(9);
        EXPECT_FALSE(ChannelSDKCallback::InitCallback().IsLogin);
        EXPECT_EQ(app->IsQuitting(), quits);
        EXPECT_EQ(Sent(), quits ? Lines{"8:"} : Lines{});
    }
}

TEST_F(WireTest, TheBackKeyGoesToTheNativeSide) {
    SDKManager::Instance();
    World::Create("checker").Add<ExitBtnChecker>();
    Input::Get().PushKey(Key::Escape, true);
    Step(3);
    EXPECT_EQ(Sent(), (Lines{"8:", "8:"}));
}

TEST_F(WireTest, AFailingHostReachesTheCallerOnlyThroughAnalytics) {
    host.broken = true;
    Kit().HideBanner();
    EXPECT_FALSE(Kit().HasVideo());
    EXPECT_EQ(Kit().GetVersionCode(), "1.0.0.230802_a0_r");
    EXPECT_THROW(Kit().DoEventMultiple("e", {}), std::runtime_error);
}

TEST_F(WireTest, ClientEventsReachEachListenerOnceLatestFirst) {
    struct Listener : IClientEventListener {
        explicit Listener(Callback<> heard) : action(std::move(heard)) {}
        void OnClientEventHandler(ClientEventType, const std::vector<KitValue>&) override { action(); }
        Callback<> action;
    } a(Note("a")), b(Note("b"));
    for (Listener* listener : {&a, &b, &a})
        EventManager::Instance().RegisterClientEventListener(ClientEventType::ReturnGame, listener);
    Kit().ShowVideo("x", {});
    EXPECT_EQ(Heard(), (Lines{"b", "a"}));
}

}  // namespace

}  // namespace zentrix
