#include "engine/storage/store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/random.h"
#include "engine/storage/temp_dir.h"
#include "support/store_files.h"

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

TEST(StoreTest, FailedFlushIsMadeUpByTheNextAndToldOfOnce) {
    const TempDir dir;
    {
        Store store(dir.Path());
        EXPECT_FALSE(store.TakeFailureNotice());
        for (int round = 1; round <= 2; ++round) {
            sqlite3* rival = nullptr;
            sqlite3_open((dir.Path() + "/store.sqlite3").c_str(), &rival);
            sqlite3_exec(rival, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            store.SetInt("coins", round);
            EXPECT_FALSE(store.Flush());
            EXPECT_EQ(store.TakeFailureNotice(), round == 1) << "only the first failure of a process is told";
            sqlite3_close(rival);
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_FALSE(store.TakeFailureNotice());
    }
    EXPECT_EQ(Store(dir.Path()).GetInt("coins"), 2);
}

std::string Contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Exec(const std::string& file, const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    ASSERT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

constexpr int kPage = 4096;

// As the file keeps its numbers.
int Word(const std::string& bytes, std::size_t at) {
    int word = 0;
    for (std::size_t i = at; i < at + 4; ++i) word = word << 8 | static_cast<unsigned char>(bytes[i]);
    return word;
}

void Overwrite(const std::string& file, std::streamoff at, const std::string& bytes) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Rubbish(std::size_t size) {
    RandomStream random;
    std::string bytes(size, 0);
    for (char& byte : bytes) byte = static_cast<char>(random.Int(0, 255));
    return bytes;
}

const std::string kLong = std::string(9000, 'a') + "z";

// As a game killed between a flush and the folding of its journal into the file leaves it: `sql` is committed in a
// journal that is still there, beside its index.
void LeaveLiveJournal(const std::string& file, const std::string& sql) {
    const int number = QueryInt(file, "PRAGMA user_version");
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const std::string transaction =
        fmt::format("PRAGMA wal_autocheckpoint = 0; BEGIN; PRAGMA user_version = {}; {}; COMMIT", number, sql);
    ASSERT_EQ(sqlite3_exec(connection, transaction.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

// A played store: many small entries, one that spills onto pages of its own, and free pages where a big one was.
void Play(const std::string& dir) {
    Store store(dir);
    for (int i = 0; i < 200; ++i) store.SetInt(fmt::format("count{}", i), i);
    store.SetString("long", kLong);
    store.SetString("gone", std::string(30000, 'g'));
    store.Flush();
    store.Delete("gone");
    store.Flush();
}

void ExpectPlayed(const Store& store, bool withLong = true) {
    for (int i = 0; i < 200; ++i) ASSERT_EQ(store.GetInt(fmt::format("count{}", i), -1), i);
    EXPECT_EQ(store.GetString("long"), withLong ? kLong : "");
    EXPECT_FALSE(store.Has("gone"));
}

// The first overflow page of "long" is named at the end of its cell; this names another page beyond the file.
void BreakOverflowPointer(const std::string& file) {
    const int first = QueryInt(file, "SELECT pageno FROM dbstat WHERE pagetype = 'overflow' ORDER BY pageno LIMIT 1");
    const std::string bytes = Contents(file);
    const std::string pointer{0, 0, static_cast<char>(first >> 8), static_cast<char>(first & 0xff)};
    for (std::size_t page = 1; page * kPage < bytes.size(); ++page) {
        const std::size_t at = bytes.find(pointer, page * kPage);
        if (at < (page + 1) * kPage && page + 1 != static_cast<std::size_t>(first)) {
            return Overwrite(file, static_cast<std::streamoff>(at), std::string{0, 0, 0x7f, 0});
        }
    }
    FAIL() << "no cell points at page " << first;
}

TEST(StoreTest, ADamagedFileIsKeptAsItWasAndWhatReadsBackIsCarriedIntoAFreshOne) {
    struct Case {
        const char* damage;
        std::function<void(const std::string& file)> apply;
        bool longKept = true;
    };
    const std::vector<Case> cases{
        {"the index's root page",
         [](const std::string& file) {
             const int root = QueryInt(file, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'");
             Overwrite(file, (root - 1) * kPage, Rubbish(kPage));
         }},
        {"a free page",
         [](const std::string& file) {
             const int trunk = QueryInt(file, "PRAGMA freelist_count") > 0 ? Word(Contents(file), 32) : 0;
             ASSERT_GT(trunk, 0);
             Overwrite(file, (trunk - 1) * kPage, Rubbish(kPage));
         }},
        {"an overflow pointer", BreakOverflowPointer, false},
        {"the journal of another store beside it",
         [](const std::string& file) {
             const TempDir other;
             Store(other.Path()).Flush();
             LeaveLiveJournal(other.Path() + "/store.sqlite3",
                              "REPLACE INTO entries VALUES('count7', -7);"
                              "REPLACE INTO entries VALUES('long', 'theirs')");
             std::filesystem::copy_file(other.Path() + "/store.sqlite3-wal", file + "-wal",
                                        std::filesystem::copy_options::overwrite_existing);
         }},
    };
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.damage);
        const TempDir dir;
        const std::string file = dir.Path() + "/store.sqlite3";
        Play(dir.Path());
        damage.apply(file);
        const std::string before = Contents(file);
        const std::string journalBefore = Contents(file + "-wal");
        {
            Store store(dir.Path());
            ASSERT_NE(store.MovedAsideTo(), "");
            EXPECT_EQ(Contents(store.MovedAsideTo()), before);
            EXPECT_EQ(Contents(store.MovedAsideTo() + "-wal"), journalBefore);
            EXPECT_NE(store.Mishap().find(store.MovedAsideTo()), std::string::npos) << store.Mishap();
            ExpectPlayed(store, damage.longKept);
            store.SetInt("after", 1);
            EXPECT_TRUE(store.Flush());
        }
        const Store store(dir.Path());
        EXPECT_EQ(store.MovedAsideTo(), "");
        ExpectPlayed(store, damage.longKept);
        EXPECT_EQ(store.GetInt("after"), 1);
    }
}

TEST(StoreTest, AnotherProgramsDatabaseIsKeptAsItWasAndTheStoreStartsFresh) {
    for (const char* schema : {"CREATE TABLE notes(id INTEGER PRIMARY KEY, text); INSERT INTO notes VALUES(1, 'x')",
                               "CREATE TABLE entries(id INTEGER PRIMARY KEY, name TEXT, price REAL);"
                               "INSERT INTO entries VALUES(1, 'lamp', 9.5)",
                               "CREATE TABLE entries(key TEXT PRIMARY KEY, value); CREATE TABLE more(x)"}) {
        SCOPED_TRACE(schema);
        const TempDir dir;
        const std::string file = dir.Path() + "/store.sqlite3";
        Exec(file, schema);
        const std::string before = Contents(file);
        {
            Store store(dir.Path());
            ASSERT_NE(store.MovedAsideTo(), "");
            EXPECT_EQ(Contents(store.MovedAsideTo()), before);
            store.SetInt("fresh", 1);
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_EQ(Store(dir.Path()).GetInt("fresh"), 1);
    }
}

TEST(StoreTest, AFlushThatMeetsDamageRewritesTheStoreFromMemory) {
    const TempDir dir;
    const std::string file = dir.Path() + "/store.sqlite3";
    Play(dir.Path());
    {
        Store store(dir.Path());
        const int root = QueryInt(file, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'");
        Overwrite(file, (root - 1) * kPage, Rubbish(kPage));
        // A transaction of another connection makes the store read its pages again.
        Exec(file, fmt::format("PRAGMA user_version = {}", QueryInt(file, "PRAGMA user_version")).c_str());
        store.SetInt("count3", 33);
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.TakeFailureNotice()) << "nothing was lost";
    }
    const Store store(dir.Path());
    EXPECT_EQ(store.MovedAsideTo(), "");
    EXPECT_EQ(store.GetInt("count3"), 33);
    EXPECT_EQ(store.GetString("long"), kLong);
    EXPECT_TRUE(std::filesystem::exists(file + ".unreadable-1"));
}

// Runs `body` in a child process, and gives its exit code; 128 and more is a signal.
int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(StoreTest, AFileThatMayNotBeWrittenStopsTheStartAndIsNamed) {
    enum class Lock { mode, immutable };
    const std::vector<std::pair<const char*, Lock>> cases{
        {"", Lock::mode}, {"-wal", Lock::mode}, {"-shm", Lock::mode}, {"-wal", Lock::immutable}};
    for (const auto& [suffix, lock] : cases) {
        SCOPED_TRACE(fmt::format("store.sqlite3{}, {}", suffix, lock == Lock::mode ? "read-only" : "immutable"));
        const TempDir dir;
        const std::string file = dir.Path() + "/store.sqlite3";
        Play(dir.Path());
        LeaveLiveJournal(file, "REPLACE INTO entries VALUES('count7', 77)");
        const std::string locked = file + suffix;
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
        for (const char* each : {"", "-wal", "-shm"})
            std::filesystem::permissions(file + each, std::filesystem::perms::all);
        int flags = FS_IMMUTABLE_FL;
        const int handle = open(locked.c_str(), O_RDONLY);
        if (lock == Lock::mode) {
            std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
        } else if (getuid() != 0 || ioctl(handle, FS_IOC_SETFLAGS, &flags) != 0) {
            close(handle);
            continue;  // only root may make a file immutable, and not on every file system
        }
        const int verdict = InChild([&] {
            // Root may write any file that is not immutable; the player would not be root.
            if (lock == Lock::mode && getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
            try {
                const Store store(dir.Path());
                return 1;
            } catch (const std::runtime_error& error) {
                return std::string(error.what()).find(locked + " may not") != std::string::npos ? 0 : 2;
            }
        });
        flags = 0;
        if (lock == Lock::immutable) ioctl(handle, FS_IOC_SETFLAGS, &flags);
        close(handle);
        EXPECT_EQ(verdict, 0) << "1: it started, 2: the message does not name the file";
        std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
        EXPECT_EQ(Store(dir.Path()).GetInt("count7"), 77) << "the journal was kept";
    }
}

// A folder on a disk of its own of `kibibytes`, for as long as the process lives; empty if the system would not make
// one.
std::string SmallDisk(const std::string& dir, int kibibytes) {
    if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return {};
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return {};
    const std::string options = fmt::format("size={}k", kibibytes);
    return mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0 ? dir : std::string();
}

// Takes up what room is left on the disk of `dir`.
void FillUp(const std::string& dir) {
    std::ofstream filler(dir + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
}

TEST(StoreTest, ANearlyFullDiskTakesEveryFlushThatTheStoreItselfHasRoomFor) {
    const TempDir dir;
    const int verdict = InChild([&] {
        const std::string disk = SmallDisk(dir.Path(), 1024);
        if (disk.empty()) return 77;
        Store store(disk);
        // Each flush rewrites a value of 300 KB: the journal would fill the disk by the fourth.
        for (int round = 0; round < 20; ++round) {
            store.SetString("battle", std::string(300000, static_cast<char>('a' + round)));
            if (!store.Flush()) return 10 + round;
        }

        // A reader holds the journal, so the last flush stays in it, and then the disk fills up.
        sqlite3* reader = nullptr;
        sqlite3_open((disk + "/store.sqlite3").c_str(), &reader);
        sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM entries", nullptr, nullptr, nullptr);
        store.SetString("battle", std::string(300000, 'y'));
        if (!store.Flush()) return 4;
        sqlite3_close(reader);
        FillUp(disk);
        // The journal's room, given back, is enough for the next.
        store.SetString("battle", std::string(300000, 'z'));
        if (!store.Flush()) return 5;
        const char* stored =
            "SELECT length(value) = 300000 AND substr(value, 1, 1) = 'z' FROM entries WHERE key = 'battle'";
        return QueryInt(disk + "/store.sqlite3", stored) == 1 ? 0 : 6;
    });
    if (verdict == 77) GTEST_SKIP() << "the system would not make a small disk";
    EXPECT_EQ(verdict, 0) << "10 + n: flush n failed; 4 and 5: the flushes before and after the disk filled up";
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
        ASSERT_EQ(store.MovedAsideTo(), "") << store.Mishap();
        ASSERT_GE(store.GetInt("round"), round);
        round = store.GetInt("round");
        ASSERT_EQ(store.GetInt("echo"), round);
        ASSERT_TRUE(round == 0 || store.GetString("text").ends_with("a" + std::to_string(round)));
    }
}

}  // namespace
}  // namespace zentrix
