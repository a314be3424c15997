#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <sys/statvfs.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/assets.h"

namespace zentrix {
namespace {

// Two files of this, the latest and the one before: the last 64 KiB hold about a whole campaign's lines, and a phone
// does not miss 128 KiB.
constexpr std::size_t kMaxFileBytes = 64 << 10;
// The log gives way to the save: below this much free room on its disk it leaves its lines out. A flush of the save
// needs about 32 KiB of -shm and a journal of up to 37 KB; the rest is a margin, of which the log itself may take
// one stretch between two checks.
constexpr std::uintmax_t kRoomLeftToTheSave = 128 << 10;
// A check of the free room costs a call to the system, so it is made once a stretch of lines, or once a second.
constexpr std::size_t kBytesBetweenChecks = 4 << 10;
constexpr auto kTimeBetweenChecks = std::chrono::seconds(1);
constexpr std::size_t kBytesBeforeEachLine = 32;  // the time and the level

std::unique_ptr<spdlog::logger> logger;
std::string folder;
std::size_t bytesSinceCheck = 0;
std::chrono::steady_clock::time_point lastCheck;
std::uintmax_t linesLeftOut = 0;
bool givingWay = false;

bool RoomLeft() {
    struct statvfs disk {};
    return statvfs(folder.c_str(), &disk) != 0 ||
           static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize >= kRoomLeftToTheSave;
}

// Whether a line of `bytes` may be written now.
bool MayWrite(std::size_t bytes) {
    const auto now = std::chrono::steady_clock::now();
    bytesSinceCheck += bytes + kBytesBeforeEachLine;
    if (bytesSinceCheck > kBytesBetweenChecks || now - lastCheck >= kTimeBetweenChecks) {
        bytesSinceCheck = bytes + kBytesBeforeEachLine;
        lastCheck = now;
        const bool room = RoomLeft();
        if (room && givingWay) {
            givingWay = false;
            logger->warn("the log left out {} lines while the disk was nearly full", std::exchange(linesLeftOut, 0));
        }
        givingWay = !room;
    }
    if (givingWay) ++linesLeftOut;
    return !givingWay;
}

}  // namespace

void Log::Open(const std::string& file) {
    try {
        logger = std::make_unique<spdlog::logger>(
            "zentrix", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, 1));
        logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
        logger->flush_on(spdlog::level::info);
        // A line that did not fit gives way as a low reading does; the terminal is not the place for it.
        logger->set_error_handler([](const std::string&) {
            givingWay = true;
            ++linesLeftOut;
        });
    } catch (const spdlog::spdlog_ex&) {
        Close();  // A log that cannot be written is no reason not to play.
    }
    folder = std::filesystem::path(file).parent_path().string();
    if (folder.empty()) folder = ".";
    bytesSinceCheck = 0;
    lastCheck = {};
    linesLeftOut = 0;
    givingWay = false;
}

void Log::Close() {
    logger.reset();
}

void Log::Write(LogLevel level, std::string_view line) {
    static constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                            spdlog::level::err};
    if (logger && MayWrite(line.size())) logger->log(kLevels[static_cast<int>(level)], line);
    written.Raise(level, line);
}

void Log::Fault(std::string_view what) {
    Error("fault: {}", what);
    faulted.Raise(what);
}

void Log::Fault(const std::exception& error, std::string_view where) {
    Fault(where.empty() ? error.what() : fmt::format("{}: {}", where, error.what()));
    if (dynamic_cast<const ContentError*>(&error)) contentFailed.Raise(error.what());
}

}  // namespace zentrix
