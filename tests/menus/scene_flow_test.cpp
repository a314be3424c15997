/*
 * Follows the game from scene to scene: launch, splash, menu, battle and back. The tests check
 * that a pause ends where it should and that a notice or panel does not come up again without a
 * new reason. Those on SceneFlowTest start from the main screen that MetaTest reaches; those on
 * FirstLaunchTest meet the launch and the calendar themselves. Saving faults are made from
 * outside, by locking or overwriting the store's own file.
 */
#include <sqlite3.h>

#include <fmt/core.h>

#include <fstream>

#include "battle/game_controller.h"
#include "battle/mission_controller.h"
#include "engine/platform/scene_manager.h"
#include "engine/storage/store.h"
#include "menus/meta_test.h"
#include "playtest/fight.h"
#include "publisher/ads/ads.h"
#include "support/store_files.h"

namespace zentrix {
namespace {

using FirstLaunchTest = GameTest;
using SceneFlowTest = MetaTest;

constexpr std::string_view kFailureNotice = "存档失败，稍后会自动重试";

// Another program holds the store while the game flushes.
void FailToSave(const std::string& dataDir) {
    sqlite3* rival = nullptr;
    sqlite3_open((dataDir + "/store.sqlite3").c_str(), &rival);
    // The exclusive lock keeps the game from writing until ROLLBACK, after which a later Flush can
    // succeed.
    sqlite3_exec(rival, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    // A value one higher than before gives Flush something to write on each call.
    Store::Get().SetInt("attempt", Store::Get().GetInt("attempt") + 1);
    EXPECT_FALSE(Store::Get().Flush());
    sqlite3_exec(rival, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(rival);
}

TEST_F(FirstLaunchTest, LeadsThroughSplashCalendarAndMapToAFirstWinAndBack) {
    const auto secondsUntil = [this](std::string_view scene) {
        const float start = Time::RealNow();
        driver.UntilScene(scene);
        return Time::RealNow() - start;
    };
    const auto tap = [this](std::string_view button) {
        driver.Wait(0.5f);
        driver.Tap(button);
    };
    // The first text must appear between 2.4 and 2.6 seconds of waiting.
    driver.Wait(2.4f);
    EXPECT_TRUE(driver.Texts().empty()) << "the splash";
    driver.Wait(0.2f);
    EXPECT_TRUE(driver.Sees("Version: 1.0.0"));
    EXPECT_TRUE(std::ranges::any_of(DataParam::hints, [this](const char* hint) { return driver.Sees(hint); }));
    EXPECT_NEAR(secondsUntil("menu"), 0.95f, 0.1f);

    driver.Wait(0.5f);
    EXPECT_TRUE(driver.CanTap("ClaimGift"));
    EXPECT_FALSE(driver.CanTap("Chapter1")) << "the calendar blocks the main screen";
    for (const char* button : {"Close", "Chapter1", "开始战斗"}) tap(button);
    EXPECT_NEAR(secondsUntil("play"), 1.05f, 0.1f) << "no second splash";
    EXPECT_EQ(MissionController::Instance->listMissions.size(), 2u);

    // Without a win there is no prize and no second map, so the test stops here.
    ASSERT_EQ(Fight(driver).outcome, FightResult::Outcome::won);
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.CanTap("Equip"); }, 10)) << "the first win's prize";
    for (const char* button : {"Close", "BackToWorld"}) tap(button);
    driver.UntilScene("menu");
    driver.Wait(0.5f);
    EXPECT_FALSE(driver.CanTap("ClaimGift")) << "the calendar greets once a run";
    const int coins = DataUtils::playerInfo.coins;
    EXPECT_GT(coins, 0);

    // A new run greets with the calendar again, hence the Close, and the stored win opens the
    // second map.
    driver.Restart();
    for (const char* button : {"Close", "Chapter1"}) tap(button);
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.Sees("Level 1-2"));
    EXPECT_EQ(DataUtils::playerInfo.coins, coins);
    EXPECT_EQ(DataController::saveAllAchievement[kAchieveLevelsStarted].currentNumber, 1);
}

TEST_F(SceneFlowTest, TheSettingsPanelPausesTheBattleAndLeadsOutOfIt) {
    Tap({"Chapter1", "Start"});
    // The controller may not exist until its scene has loaded, so the pointer is checked before
    // the state is read.
    driver.WaitUntil([] { return GameController::instance && GameController::instance->gameState == GameState::play; },
                     20);
    const auto timeRuns = [this] {
        // The Step lets a key just pressed take effect before the first reading. The Wait must
        // then move game time, which stands still in a pause.
        driver.Step();
        const float before = Time::Now();
        driver.Wait(0.5f);
        return Time::Now() > before;
    };
    driver.Press(Key::Escape);
    EXPECT_FALSE(timeRuns());
    driver.Press(Key::Escape);
    EXPECT_TRUE(timeRuns());

    // Saving through SaveData also stops the battle, until Resume is tapped.
    DataController::instance->SaveData();
    EXPECT_FALSE(timeRuns());
    Tap({"Resume"});
    EXPECT_TRUE(timeRuns());

    Tap({"Pause", "退出战斗"});
    // Leaving a paused battle must set time going again, or the menu would stand still.
    driver.UntilScene("menu");
    EXPECT_TRUE(timeRuns());
}

TEST_F(SceneFlowTest, AFailedSaveIsToldOnceAProcessInTheMenusAtTheLatest) {
    Tap({"Chapter1", "Start"});
    driver.WaitUntil([] { return GameController::instance && GameController::instance->gameState == GameState::play; },
                     20);
    // The save fails during the battle, and the player is told after the return to the menu.
    FailToSave(driver.DataDir());
    Tap({"Pause", "退出战斗"});
    driver.UntilScene("menu");
    driver.Wait(0.6f);
    ExpectNotice(kFailureNotice);
    // A second failure in the same process stays silent; after Restart the notice may come once
    // more.
    FailToSave(driver.DataDir());
    driver.Wait(0.6f);
    EXPECT_FALSE(driver.Sees(kFailureNotice)) << "once is enough";

    Restart();
    FailToSave(driver.DataDir());
    driver.Wait(0.6f);
    ExpectNotice(kFailureNotice);
    EXPECT_TRUE(Store::Get().Flush());
}

TEST_F(SceneFlowTest, AFailedSaveWaitsBehindTheStarterPackOffer) {
    Tap({"Chapter1", "Start"});
    driver.WaitUntil([] { return GameController::instance && GameController::instance->gameState == GameState::play; },
                     20);
    FailToSave(driver.DataDir());
    // Set before leaving the battle, so the offer and the notice are both due on arrival, and the
    // notice has to wait for Close.
    DataParam::showstarterpack = true;  // as the last map of a chapter asks
    Tap({"Pause", "退出战斗"});
    driver.UntilScene("menu");
    driver.Wait(0.6f);
    EXPECT_TRUE(driver.CanTap("TakePack")) << "the offer is still there";
    EXPECT_FALSE(driver.Sees(kFailureNotice));
    Tap({"Close"});
    ExpectNotice(kFailureNotice);
    EXPECT_TRUE(Store::Get().Flush());
}

TEST_F(FirstLaunchTest, ADamagedSaveIsToldOnTheFirstArrivalWithWhatReadBack) {
    struct Case {
        const char* damage;
        void (*apply)(const std::string& file);
        const char* notice;  // with the number of entries that read back
    };
    const Case cases[] = {
        {"none", [](const std::string&) {}, ""},
        {"a torn page of the index",
         [](const std::string& file) {
             // SQLite counts pages from 1, so root page 3 would start at 2 * 4096 = 8192 bytes.
             // Just the index is overwritten; the table's rows can still be read, which is why the
             // notice gives the full count.
             const int root = QueryInt(file, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'");
             std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).seekp((root - 1) * 4096)
                 << std::string(4096, '\x5a');
         },
         "存档已损坏并已另行保留，\n其中 {} 项数据已恢复"},
        {"nothing but rubbish",
         [](const std::string& file) { std::ofstream(file, std::ios::binary) << std::string(5000, 'x'); },
         "存档已损坏并已另行保留，\n数据无法恢复，游戏将从头开始"},
    };
    for (const auto& [damage, apply, notice] : cases) {
        SCOPED_TRACE(damage);
        // Each case has a Driver of its own, and the game is quit before its file is touched.
        Driver played;
        played.UntilScene("menu");
        played.Quit();
        const std::string file = played.DataDir() + "/store.sqlite3";
        const int entries = QueryInt(file, "SELECT count(*) FROM entries");
        ASSERT_GT(entries, 10);
        apply(file);

        played.UntilScene("menu");
        played.Wait(0.6f);
        // Only the torn page's text has a place for the count; fmt ignores the spare argument in
        // the others.
        const std::string told = fmt::format(fmt::runtime(notice), entries);
        if (told.empty()) {
            EXPECT_FALSE(played.Sees("存档"));
            continue;
        }
        EXPECT_TRUE(played.Sees(told)) << told;
        played.Tap("确定");
        SceneManager::Load(0);
        played.Wait(2);
        EXPECT_FALSE(played.Sees("存档")) << "once";
    }
}

TEST_F(SceneFlowTest, SwitchesAreStoredOnlyWhenTouched) {
    Tap({"Settings"});
    EXPECT_FALSE(driver.CanTap("ExitBattle"));
    Tap({"Music"});
    Restart();
    Tap({"Settings"});
    // Music alone was switched, so one switch reads on and the other off.
    EXPECT_TRUE(driver.Sees("开") && driver.Sees("关"));
    EXPECT_TRUE(DataUtils::IsSoundOn());
    EXPECT_FALSE(DataUtils::IsMusicOn());
}

TEST_F(SceneFlowTest, TheRateButtonAnswersWhereNoStoreOpens) {
    Tap({"Settings", "RateUs"});
    ExpectNotice("应用商店");
    Tap({"Settings"});
    EXPECT_FALSE(driver.Sees("应用商店"));
}

TEST_F(SceneFlowTest, TheBackKeyLeadsFromEveryScreenToTheMainButtons) {
    const auto names = [this] {
        std::vector<std::string> all;
        for (const auto& button : driver.Buttons()) all.push_back(button.name);
        return all;
    };
    const std::vector<std::string> mainButtons = names();
    for (const std::string& button : mainButtons) {
        Tap({button});
        // A changed list of names shows that something opened; the old list in the old order shows
        // that Escape closed it.
        EXPECT_NE(names(), mainButtons) << button << " opens nothing";
        driver.Press(Key::Escape);
        driver.Wait(0.5f);
        EXPECT_EQ(names(), mainButtons) << "after " << button;
    }
}

TEST_F(SceneFlowTest, WhatTheBattleAskedForOpensOnceOnReturn) {
    // Each pair ties a request flag to a button by which its panel is known. The flag must be
    // false once the panel is open, or the next arrival would open it again.
    const std::pair<bool*, const char*> requests[] = {{&Ads::Instance->showHeroPanel, "LevelUp"},
                                                      {&Ads::Instance->showGearPanel, "MultiSelect"},
                                                      {&DataParam::showstarterpack, "TakePack"}};
    for (const auto& [flag, button] : requests) {
        *flag = true;
        SceneManager::Load(0);
        driver.Wait(2);
        EXPECT_TRUE(driver.CanTap(button)) << button;
        EXPECT_FALSE(*flag);
    }
}

}  // namespace
}  // namespace zentrix
