/*
 * Fills a small disk to see that the log keeps to its size, stops writing when room runs short,
 * and resumes with a single note about the lines left out. The work happens inside InChild, and
 * the number it returns tells which check failed; 77 stands for a disk that could not be made and
 * skips the test.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage/temp_dir.h"
#include "support/small_disk.h"

namespace zentrix {
namespace {

// Both files of the log, the one before first.
std::string LogText(const std::string& dir) {
    std::string text;
    for (const char* file : {"/zentrix.1.log", "/zentrix.log"}) {
        std::ifstream in(dir + file);
        text += (std::ostringstream() << in.rdbuf()).str();
    }
    return text;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search resumes one character on, so overlapping matches count too.
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(LogTest, KeepsToItsSizeAndGivesWayToTheSaveWhenTheDiskIsNearlyFull) {
    const TempDir dir;
    const int verdict = InChild([&] {
        const std::string disk = SmallDisk(dir.Path(), 1024);
        if (disk.empty()) return 77;
        Log::Open(disk + "/zentrix.log");
        // At least 1,000,000 bytes, over seven times the 128 KiB allowed, so older lines have to
        // go.
        for (int line = 0; line < 5000; ++line) Log::Info("{} {}", line, std::string(200, 'x'));
        if (LogText(disk).size() > 128 << 10) return 1;

        // Another program leaves the disk 100 KiB, less than the save may need.
        FillUp(disk, 100);
        const std::uintmax_t left = FreeBytes(disk);
        for (int line = 0; line < 2000; ++line) Log::Info("held back {}", line);
        // The log may still take up to 8 KiB of what was left.
        if (FreeBytes(disk) + (8 << 10) < left) return 2;

        std::filesystem::remove(disk + "/filler");
        for (int line = 0; line < 300; ++line) Log::Info("room again {}", line);
        Log::Close();
        const std::string text = LogText(disk);
        // Looks for the last line alone, because the first few may still have fitted into those 8
        // KiB.
        if (Count(text, "held back 1999") != 0) return 3;
        if (Count(text, "the log left out") != 1) return 4;
        return Count(text, "room again 299") == 1 ? 0 : 5;
    });
    if (verdict == 77) GTEST_SKIP() << "the system would not make a small disk";
    EXPECT_EQ(verdict, 0) << "1: more than 128 KiB of log; 2: it took the room left; 3: it wrote on; 4: it did not say "
                             "once that it left lines out; 5: it did not write again";
}

}  // namespace
}  // namespace zentrix
