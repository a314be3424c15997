#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <memory>

#include "engine/core/assets.h"

namespace zentrix {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

std::unique_ptr<spdlog::logger> logger;

}  // namespace

void Log::Open(const std::string& file) {
    try {
        logger = std::make_unique<spdlog::logger>(
            "zentrix", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, 1));
        logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
        logger->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex&) {
        Close();  // A log that cannot be written is no reason not to play.
    }
}

void Log::Close() {
    logger.reset();
}

void Log::Write(LogLevel level, std::string_view line) {
    static constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                            spdlog::level::err};
    if (logger) logger->log(kLevels[static_cast<int>(level)], line);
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
