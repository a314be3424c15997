/*
 * Puts the store through closing, damage, foreign files, locks, full disks and sudden kills, and
 * then opens the same folder again to see what came back. Helpers make the state on disk: one
 * plays a store, others tear a page or leave a live journal, and two compare or count what can
 * still be read. A store must be closed before the next is opened on its folder, so blocks bound
 * their lifetimes. Tests that give up rights or need a small disk run in a child process and hand
 * back a number that names the step that failed.
 */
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

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include "engine/core/random.h"
#include "engine/storage/temp_dir.h"
#include "support/small_disk.h"
#include "support/store_files.h"

namespace zentrix {
namespace {

TEST(StoreTest, KeepsWhatWasFlushedAndNothingElse) {
    const TempDir dir;
    {
        Store store(dir.Path());
        store.SetInt("coins", -7);
        // The quote and the dashes mean something in SQL, so this key shows that names are kept
        // apart from the statement.
        store.SetString("name'; --", "托马斯");
        store.SetString("digits", "12");
        store.SetInt("gone", 1);
        store.Flush();
        store.Delete("gone");
        store.Flush();
        // Set after the last flush and dropped with the store: closing does not flush, so -7 is
        // what comes back.
        store.SetInt("coins", 99);
        EXPECT_THROW(Store{dir.Path()}, std::runtime_error) << "a second copy on the same store";
    }
    const Store store(dir.Path());
    EXPECT_EQ(store.GetInt("coins"), -7);
    EXPECT_EQ(store.GetString("name'; --"), "托马斯");
    // The value was stored as text, which is no number to GetInt, so the fallback is returned.
    EXPECT_EQ(store.GetInt("digits", -1), -1);
    EXPECT_FALSE(store.Has("gone"));
}

TEST(StoreTest, UnreadableFilesAreMovedAsideAndNeverOverwritten) {
    const TempDir dir;
    std::vector<std::string> aside;
    // The second round writes its rubbish over the healthy store of the first. The sizes differ,
    // so a second move that took the name of the first would show.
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
            // No flush can write until the rival's connection is closed, which also rolls its
            // empty transaction back.
            sqlite3_exec(rival, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            store.SetInt("coins", round);
            EXPECT_FALSE(store.Flush());
            EXPECT_EQ(store.TakeFailureNotice(), round == 1) << "only the first failure of a process is told";
            sqlite3_close(rival);
            // Nothing is set again before this: the value that could not be written is still
            // pending and goes out now.
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_FALSE(store.TakeFailureNotice());
    }
    EXPECT_EQ(Store(dir.Path()).GetInt("coins"), 2);
}

// A file that is not there reads as an empty string, so a journal can be compared before and after
// without asking whether it exists.
std::string Contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A failed assertion leaves this helper but not the test that called it; gtest allows fatal
// assertions only in functions that return nothing.
void Exec(const std::string& file, const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    ASSERT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

// SQLite counts pages from one, so page n starts at byte (n - 1) * kPage: page 3 starts at 8192.
constexpr int kPage = 4096;

// As the file keeps its numbers.
int Word(const std::string& bytes, std::size_t at) {
    int word = 0;
    // The highest byte comes first: 0, 0, 1, 2 gives 258. Without the cast a byte from 0x80 up
    // could be negative and set all the bits above it.
    for (std::size_t i = at; i < at + 4; ++i) word = word << 8 | static_cast<unsigned char>(bytes[i]);
    return word;
}

void Overwrite(const std::string& file, std::streamoff at, const std::string& bytes) {
    // Opening for reading as well keeps the contents; for writing alone the file would be emptied
    // first.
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

// At 9001 bytes it is longer than two pages, and the last letter differs, so a lost tail is
// noticed.
const std::string kLong = std::string(9000, 'a') + "z";

// As a game killed between a flush and the folding of its journal into the file leaves it: `sql` is committed in a
// journal that is still there, beside its index.
void LeaveLiveJournal(const std::string& file, const std::string& sql) {
    // The version is later set to the value it already has, which brings the first page into the
    // journal without changing what it says.
    const int number = QueryInt(file, "PRAGMA user_version");
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    // The last connection to close would otherwise fold the journal into the file and delete it.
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
    // The flush before the deletion matters: only pages that were really written can become free
    // ones.
    store.SetString("gone", std::string(30000, 'g'));
    store.Flush();
    store.Delete("gone");
    store.Flush();
}

void ExpectPlayed(const Store& store, bool withLong = true) {
    // Stops at the first wrong entry, so that one damaged store does not print 200 failures.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(store.GetInt(fmt::format("count{}", i), -1), i);
    EXPECT_EQ(store.GetString("long"), withLong ? kLong : "");
    EXPECT_FALSE(store.Has("gone"));
}

// How many of the played entries are missing or changed.
int Lost(const Store& store) {
    int lost = store.GetString("long") == kLong ? 0 : 1;
    // The fallback of -1 equals none of the counts from 0 to 199, so an absent entry is counted
    // like a changed one. The worst result is 201.
    for (int i = 0; i < 200; ++i) lost += store.GetInt(fmt::format("count{}", i), -1) == i ? 0 : 1;
    return lost;
}

void TearIndex(const std::string& file) {
    // The index only repeats the keys. The rows lie on other pages, so every entry can still be
    // read once the index is left out.
    const int root = QueryInt(file, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'");
    Overwrite(file, (root - 1) * kPage, Rubbish(kPage));
}

// The first overflow page of "long" is named at the end of its cell; this names another page beyond the file.
void BreakOverflowPointer(const std::string& file) {
    const int first = QueryInt(file, "SELECT pageno FROM dbstat WHERE pagetype = 'overflow' ORDER BY pageno LIMIT 1");
    const std::string bytes = Contents(file);
    // Page numbers take four bytes; two are enough for a file this small. Page 12 is searched for
    // as 0, 0, 0, 12.
    const std::string pointer{0, 0, static_cast<char>(first >> 8), static_cast<char>(first & 0xff)};
    for (std::size_t page = 1; page * kPage < bytes.size(); ++page) {
        const std::size_t at = bytes.find(pointer, page * kPage);
        // The search may run on into a later page or find nothing, and both fail the first test.
        // The second skips the overflow page itself, where a match would not be the cell's
        // pointer.
        if (at < (page + 1) * kPage && page + 1 != static_cast<std::size_t>(first)) {
            // 0x7f00 is page 32512, which would lie some 130 MB into the file.
            return Overwrite(file, static_cast<std::streamoff>(at), std::string{0, 0, 0x7f, 0});
        }
    }
    FAIL() << "no cell points at page " << first;
}

TEST(StoreTest, ADamagedFileIsKeptAsItWasAndWhatReadsBackIsCarriedIntoAFreshOne) {
    struct Case {
        const char* damage;
        std::function<void(const std::string& file)> apply;
        // False where the damage takes the long value with it; the 200 counts must survive in each
        // case.
        bool longKept = true;
    };
    const std::vector<Case> cases{
        {"the index's root page", TearIndex},
        {"a free page",
         [](const std::string& file) {
             // The four bytes at offset 32 of the file name the first page of the list of free
             // pages. With no free page the 0 fails the assertion below, as there would be nothing
             // to damage.
             const int trunk = QueryInt(file, "PRAGMA freelist_count") > 0 ? Word(Contents(file), 32) : 0;
             ASSERT_GT(trunk, 0);
             Overwrite(file, (trunk - 1) * kPage, Rubbish(kPage));
         }},
        {"an overflow pointer", BreakOverflowPointer, false},
        {"the journal of another store beside it",
         [](const std::string& file) {
             const TempDir other;
             Store(other.Path()).Flush();
             // Neither of these values may turn up afterwards: -7 or 'theirs' would mean that the
             // foreign journal had been played into this store.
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
        // Taken after the damage and before the store opens, as opening is what could alter the
        // files.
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
        // A second opening must find a healthy file, with nothing left to move aside.
        const Store store(dir.Path());
        EXPECT_EQ(store.MovedAsideTo(), "");
        ExpectPlayed(store, damage.longKept);
        EXPECT_EQ(store.GetInt("after"), 1);
    }
}

TEST(StoreTest, AnotherProgramsDatabaseIsKeptAsItWasAndTheStoreStartsFresh) {
    // From unlike a store to nearly one: no `entries` at all, an `entries` with other columns, and
    // one with key and value but a second table beside it.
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
        // The store has read every entry into memory by now, and its file is torn under the open
        // connection.
        TearIndex(file);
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
    // The torn file was moved aside by the flush, not by the opening after it, which reports no
    // move.
    EXPECT_TRUE(std::filesystem::exists(file + ".unreadable-1"));
}

// Another program's connection that holds a write transaction on `file` until it is killed.
pid_t HoldWriting(const std::string& file) {
    // The pipe makes the parent wait until the child has its transaction; otherwise the store
    // could open before the lock is taken.
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t holder = fork();
    if (holder == 0) {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        // Never committed, so killing the holder rolls it back and 'theirs' does not stay.
        sqlite3_exec(connection, "BEGIN IMMEDIATE; REPLACE INTO entries VALUES('theirs', 1)", nullptr, nullptr,
                     nullptr);
        (void)!write(ready[1], "x", 1);
        pause();
        _exit(0);
    }
    char byte = 0;
    (void)!read(ready[0], &byte, 1);
    close(ready[0]);
    close(ready[1]);
    return holder;
}

TEST(StoreTest, AFileThatMayNotBeWrittenStopsTheStartAndIsNamed) {
    using std::filesystem::perms;
    // The first two are file modes, which do not bind root; the next two are flags on the file,
    // which do.
    enum class Lock { readOnly, noMode, immutable, appendOnly, aFolder, busy };
    struct Case {
        const char* suffix;  // of the store's file in the way; none for its folder
        Lock lock;
        const char* said;  // with the path in the way
    };
    const Case cases[] = {
        {"", Lock::readOnly, "{} may not be written"},
        {"-wal", Lock::readOnly, "{} may not be written"},
        {"-shm", Lock::readOnly, "{} may not be written"},
        {"-wal", Lock::noMode, "journal {} may not be written"},
        {"-wal", Lock::immutable, "{} may not be written"},
        {"-wal", Lock::appendOnly, "journal {} may not be written"},
        {"-shm", Lock::appendOnly, "{} may not be written"},
        {"-wal", Lock::aFolder, "journal {} is a folder"},
        {"-shm", Lock::aFolder, "{} is a folder"},
        {nullptr, Lock::readOnly, "the folder {} of the save may not be written"},
        {"", Lock::busy, "another program holds the save {}"},
    };
    for (const auto& [suffix, lock, said] : cases) {
        SCOPED_TRACE(fmt::format("{}, lock {}", suffix ? suffix : "the folder", static_cast<int>(lock)));
        const TempDir dir;
        const std::string file = dir.Path() + "/store.sqlite3";
        Play(dir.Path());
        const std::string locked = suffix ? file + suffix : dir.Path();
        // The folder case has no journal: there is nothing in it to create.
        if (suffix) {
            // The file itself says 7 and only the journal says 77, so the last check can tell
            // whether the journal outlived the refusal.
            LeaveLiveJournal(file, "REPLACE INTO entries VALUES('count7', 77)");
        } else {
            for (const char* each : {"-wal", "-shm"}) std::filesystem::remove(file + each);
        }
        // Everything is opened to everyone first, so that the one lock set below is all that can
        // stop the child.
        std::filesystem::permissions(dir.Path(), perms::all);
        for (const char* each : {"", "-wal", "-shm"}) {
            if (std::filesystem::exists(file + each)) std::filesystem::permissions(file + each, perms::all);
        }

        const bool asPlayer = lock == Lock::readOnly || lock == Lock::noMode;
        const bool flagged = lock == Lock::immutable || lock == Lock::appendOnly;
        int flags = lock == Lock::immutable ? FS_IMMUTABLE_FL : FS_APPEND_FL;
        // The flags are set through an open handle, which is kept to clear them again later.
        const int handle = flagged ? open(locked.c_str(), O_RDONLY) : -1;
        pid_t holder = -1;
        if (lock == Lock::readOnly) {
            // The folder stays searchable: files in it can still be reached, and only making new
            // ones is refused.
            std::filesystem::permissions(locked, perms::owner_read | perms::group_read | perms::others_read |
                                                     (suffix ? perms::none : perms::owner_exec | perms::others_exec));
        } else if (lock == Lock::noMode) {
            std::filesystem::permissions(locked, perms::none);
        } else if (lock == Lock::aFolder) {
            std::filesystem::remove(locked);
            std::filesystem::create_directory(locked);
        } else if (lock == Lock::busy) {
            holder = HoldWriting(file);
        } else if (getuid() != 0 || ioctl(handle, FS_IOC_SETFLAGS, &flags) != 0) {
            close(handle);
            continue;  // only root may set these flags, and not on every file system
        }
        const auto start = std::chrono::steady_clock::now();
        // A child gives up root for good, while this process keeps it to undo the lock. The group
        // goes first, because without root it could no longer be changed.
        const int verdict = InChild([&] {
            // Root may write any file that has no flag against it; the player would not be root.
            if (asPlayer && getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
            try {
                const Store store(dir.Path());
                return 1;
            } catch (const std::runtime_error& error) {
                return std::string(error.what()).find(fmt::format(fmt::runtime(said), locked)) != std::string::npos ? 0
                                                                                                                    : 2;
            }
        });
        const auto waited = std::chrono::steady_clock::now() - start;
        if (holder > 0) {
            kill(holder, SIGKILL);
            waitpid(holder, nullptr, 0);
            EXPECT_GE(waited, std::chrono::seconds(2)) << "another program's transaction is waited for";
        }
        flags = 0;
        // A file with such a flag cannot be deleted, so the flag must go before the folder is
        // cleared away.
        if (flagged) {
            ioctl(handle, FS_IOC_SETFLAGS, &flags);
            close(handle);
        }
        EXPECT_EQ(verdict, 0) << "1: it started, 2: the message does not name what is in the way";
        if (lock == Lock::aFolder) {
            std::filesystem::remove(locked);
        } else {
            std::filesystem::permissions(locked, perms::owner_all);
        }
        // The folder case had no journal, and a journal that was a folder held nothing.
        const bool journal = suffix && !(lock == Lock::aFolder && std::string_view(suffix) == "-wal");
        EXPECT_EQ(Store(dir.Path()).GetInt("count7"), journal ? 77 : 7) << "the journal was kept";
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
            // Twenty values of 300 KB are about six times what the disk holds, so the room has to
            // be used again and again.
            store.SetString("battle", std::string(300000, static_cast<char>('a' + round)));
            if (!store.Flush()) return 10 + round;
        }

        // A reader holds the journal, so the last flush stays in it, and then the disk fills up.
        sqlite3* reader = nullptr;
        sqlite3_open((disk + "/store.sqlite3").c_str(), &reader);
        // BEGIN alone takes no lock; it is the select that pins the journal for this reader.
        sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM entries", nullptr, nullptr, nullptr);
        store.SetString("battle", std::string(300000, 'y'));
        if (!store.Flush()) return 4;
        sqlite3_close(reader);
        FillUp(disk);
        // The journal's room, given back, is enough for the next.
        store.SetString("battle", std::string(300000, 'z'));
        if (!store.Flush()) return 5;
        // Asked through another connection, so the answer comes from the disk and not from the
        // store's memory.
        const char* stored =
            "SELECT length(value) = 300000 AND substr(value, 1, 1) = 'z' FROM entries WHERE key = 'battle'";
        return QueryInt(disk + "/store.sqlite3", stored) == 1 ? 0 : 6;
    });
    if (verdict == 77) GTEST_SKIP() << "the system would not make a small disk";
    EXPECT_EQ(verdict, 0) << "10 + n: flush n failed; 4 and 5: the flushes before and after the disk filled up";
}

TEST(StoreTest, AFullDiskNeverStopsTheStartAndTheSaveLandsOnceRoomComesBack) {
    struct Case {
        const char* disk;
        int kibibytesFree;  // at opening
        bool liveJournal;
        bool tornIndex;
        bool filledAfterOpening;
    };
    // The room ranges from none to 400 KiB, with a journal or a torn index in the way in some
    // cases; the last case loses its room only after the opening.
    const Case cases[] = {
        {"no room, no journal", 0, false, false, false},
        {"no room, a live journal", 0, true, false, false},
        {"room for the journal's index, not for the journal", 48, false, false, false},
        {"a torn index, no room", 0, false, true, false},
        {"a torn index, 40 KiB", 40, true, true, false},
        {"a torn index, 80 KiB", 80, false, true, false},
        {"room at opening, filled up after", 400, false, false, true},
    };
    for (const Case& disk : cases) {
        SCOPED_TRACE(disk.disk);
        const TempDir dir;
        const int verdict = InChild([&] {
            const std::string root = SmallDisk(dir.Path(), 1024);
            if (root.empty()) return 77;
            const std::string file = root + "/store.sqlite3";
            Play(root);
            // As a store that an earlier version closed leaves it.
            for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file + suffix);
            if (disk.liveJournal) LeaveLiveJournal(file, "REPLACE INTO entries VALUES('live', 1)");
            if (disk.tornIndex) TearIndex(file);
            // Filled up last, as the journal and the damage need room to be written.
            FillUp(root, disk.kibibytesFree);

            // Optional, so that it can be made inside the try block and closed by hand before the
            // folder is opened again.
            std::optional<Store> store;
            try {
                store.emplace(root);
            } catch (const std::exception&) {
                return 10;
            }
            // `live` reads as 0 where it was never written, so it equals the flag in either case.
            if (Lost(*store) != 0 || store->GetInt("live") != disk.liveJournal) return 11;
            // A disk that is short of room at the start must be told of at once; the one filled up
            // later must give no notice yet.
            if (store->TakeFailureNotice() == disk.filledAfterOpening) return 12;
            std::vector<std::size_t> setAside;
            const auto takeNotice = [&] {
                if (const std::optional<std::size_t> carried = store->TakeSetAsideNotice())
                    setAside.push_back(*carried);
            };
            takeNotice();
            // With no room the torn file may have to stay where it is for now. Then there is no
            // notice either: both are there or neither.
            if (setAside.empty() != store->MovedAsideTo().empty()) return 13;

            if (disk.filledAfterOpening) FillUp(root);
            // About what a won map's flush writes.
            store->SetString("won", std::string(20000, 'w'));
            const bool landed = store->Flush();
            // On the disk filled after opening the flush must land, with 0 KiB free it must not,
            // and with 40, 48 or 80 KiB either is accepted.
            if (disk.filledAfterOpening ? !landed : disk.kibibytesFree == 0 && landed) return 14;
            takeNotice();
            std::filesystem::remove(root + "/filler");
            store->SetInt("later", 1);
            if (!store->Flush()) return 15;
            takeNotice();
            // 200 counts and the long entry make 201, and a live one makes 202. `won` and `later`
            // were set after the opening and are not in the number told.
            const std::size_t played = 201 + disk.liveJournal;
            if (setAside != (disk.tornIndex ? std::vector{played} : std::vector<std::size_t>{})) return 16;
            // The folder takes one store at a time, so this one has to close before the next
            // opens.
            store.reset();

            const Store again(root);
            if (!again.MovedAsideTo().empty() || Lost(again) != 0 || again.GetInt("live") != disk.liveJournal)
                return 17;
            return again.GetString("won").size() == 20000 && again.GetInt("later") == 1 ? 0 : 18;
        });
        if (verdict == 77) GTEST_SKIP() << "the system would not make a small disk";
        EXPECT_EQ(verdict, 0) << "10: it did not start, 11: it lost entries, 12: the failure was told or not told at "
                                 "once, 13: a notice of the setting aside before it was done, 14: a flush landed "
                                 "with no room or failed on the room kept, 15: it failed once room came back, 16: the "
                                 "setting aside was told not once or with the wrong count, 17 and 18: the next start "
                                 "lost entries";
    }
}

[[noreturn]] void FlushForever(const std::string& dir) {
    Store store(dir);
    // Goes on from the stored round, so the numbers rise across all the children. The three values
    // of a round share one flush and must be found together.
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
    // At least 40 kills, and more until one flush has landed; with round still 0 the checks would
    // have compared nothing.
    for (int kills = 0; kills < 40 || round == 0; ++kills) {
        const pid_t child = fork();
        if (child == 0) FlushForever(dir.Path());
        usleep(static_cast<useconds_t>(random.Int(0, 15000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Store store(dir.Path());
        ASSERT_EQ(store.MovedAsideTo(), "") << store.Mishap();
        // The round may rise by any number between kills but never fall, as that would undo a
        // finished flush.
        ASSERT_GE(store.GetInt("round"), round);
        round = store.GetInt("round");
        ASSERT_EQ(store.GetInt("echo"), round);
        // The letter before the number keeps 12 from passing for 112.
        ASSERT_TRUE(round == 0 || store.GetString("text").ends_with("a" + std::to_string(round)));
    }
}

TEST(StoreTest, SettingADamagedSaveAsideLosesNothingWhereverItIsKilled) {
    // Tried on a harmless command first, as tracing may be forbidden even where strace is
    // installed.
    if (std::system("strace -f -qq -o /dev/null true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace is not there, or may not trace";
    const TempDir damaged;
    Play(damaged.Path());
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(damaged.Path() + "/store.sqlite3" + suffix);
    TearIndex(damaged.Path() + "/store.sqlite3");

    struct Kills {
        int points = 0;
        int freshPlayers = 0;
        int entriesLost = 0;
    };
    // An entry is made at the first kill. A question mark lets strace go on where the system has
    // no call of that name; then no kill comes and no entry is made.
    std::map<std::string, Kills> kills;
    // Each call is counted on its own: the nth of them is where the process dies, before it is made.
    for (const char* call : {"pwrite64", "write", "fsync", "fdatasync", "ftruncate", "fallocate", "?rename", "?link",
                             "linkat", "?unlink", "unlinkat"}) {
        // Each run starts from a new copy and dies one call later than the last, until the program
        // ends before its nth call and exits with 0.
        for (int at = 1;; ++at) {
            const TempDir dir;
            std::filesystem::copy(damaged.Path(), dir.Path(), std::filesystem::copy_options::recursive);
            // The leak checker, if it is built in, would stop the world with the tracer's own means.
            const std::string command = fmt::format(
                "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null -e trace={0} "
                "-e inject={0}:signal=KILL:when={1} {2} {3} >/dev/null 2>&1",
                call, at, OPEN_STORE, dir.Path());
            const int status = std::system(command.c_str());
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) break;
            // The kill arrives either as a signal or, passed on by the shell, as exit status 137,
            // which is 128 + 9.
            ASSERT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                        (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL))
                << command << " exited with " << status;
            ASSERT_LT(at, 1000) << call;
            Kills& at_call = kills[call];
            ++at_call.points;
            // Opened here without a tracer: whatever the killed run left half done has to be
            // sorted out by this opening.
            const Store store(dir.Path());
            // A store with no entries looks like that of a player who has never played, the worst
            // outcome, so it is counted apart.
            at_call.freshPlayers += store.Size() == 0;
            at_call.entriesLost += Lost(store);
        }
    }
    Kills all;
    for (const auto& [call, at_call] : kills) {
        fmt::print("{:>10}: {:>3} kill points, {} fresh players, {} entries lost\n", call, at_call.points,
                   at_call.freshPlayers, at_call.entriesLost);
        all.points += at_call.points;
        all.freshPlayers += at_call.freshPlayers;
        all.entriesLost += at_call.entriesLost;
    }
    // Shows that the kills really struck; without them the two zeros below would prove nothing.
    EXPECT_GT(kills["?rename"].points + kills["pwrite64"].points + kills["fsync"].points, 10);
    EXPECT_EQ(all.freshPlayers, 0);
    EXPECT_EQ(all.entriesLost, 0);
}

}  // namespace
}  // namespace zentrix
