#include "engine/storage/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/core/random.h"
#include "engine/storage/temp_dir.h"

namespace zentrix {
namespace {

TEST(StoreTest, KeepsWhatWasFlushedAndNothingElse) {
    const TempDir dir;
    {
        Store store(dir.Path());
        store.SetInt("coins", -7);
        store.SetString("name'; --", "托马斯");
        store.SetString("digits", "12");
        store.SetInt("gone", 1);
        store.Flush();
        store.Delete("gone");
        store.Flush();
        store.SetInt("coins", 99);
        EXPECT_THROW(Store{dir.Path()}, std::runtime_error) << "a second copy on the same store";
    }
    const Store store(dir.Path());
    EXPECT_EQ(store.GetInt("coins"), -7);
    EXPECT_EQ(store.GetString("name'; --"), "托马斯");
    EXPECT_EQ(store.GetInt("digits", -1), -1);
    EXPECT_FALSE(store.Has("gone"));
}

TEST(StoreTest, UnreadableFilesAreMovedAsideAndNeverOverwritten) {
    const TempDir dir;
    std::vector<std::string> aside;
    for (const std::size_t size : {5000u, 6000u}) {
        std::ofstream(dir.Path() + "/store.sqlite3") << std::string(size, 'x');
        Store store(dir.Path());
        aside.push_back(store.MovedAsideTo());
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(std::filesystem::file_size(aside[0]), 5000u);
    EXPECT_EQ(std::filesystem::file_size(aside[1]), 6000u);
}

TEST(StoreTest, FailedFlushIsMadeUpByTheNext) {
    const TempDir dir;
    {
        Store store(dir.Path());
        sqlite3* rival = nullptr;
        sqlite3_open((dir.Path() + "/store.sqlite3").c_str(), &rival);
        sqlite3_exec(rival, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        store.SetInt("coins", 5);
        EXPECT_FALSE(store.Flush());
        sqlite3_close(rival);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(Store(dir.Path()).GetInt("coins"), 5);
}

[[noreturn]] void FlushForever(const std::string& dir) {
    Store store(dir);
    for (int round = store.GetInt("round") + 1;; ++round) {
        store.SetInt("round", round);
        store.SetString("text", std::string(20000, 'a') + std::to_string(round));
        store.SetInt("echo", round);
        store.Flush();
    }
}

TEST(StoreTest, KillAtAnyMomentLeavesAWholeFlush) {
    const TempDir dir;
    RandomStream random;
    int round = 0;
    for (int kills = 0; kills < 40 || round == 0; ++kills) {
        const pid_t child = fork();
        if (child == 0) FlushForever(dir.Path());
        usleep(static_cast<useconds_t>(random.Int(0, 15000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Store store(dir.Path());
        ASSERT_EQ(store.MovedAsideTo(), "");
        ASSERT_GE(store.GetInt("round"), round);
        round = store.GetInt("round");
        ASSERT_EQ(store.GetInt("echo"), round);
        ASSERT_TRUE(round == 0 || store.GetString("text").ends_with("a" + std::to_string(round)));
    }
}

}  // namespace
}  // namespace zentrix
