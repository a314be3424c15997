#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/signal.h"

namespace zentrix {

enum class LogLevel { Info, Warning, Error };

// The log goes to a file only; the terminal is kept for what stops the game from starting. It keeps to 128 KiB, and
// leaves its lines out while its disk has too little room left for the save.
class Log {
public:
    static void Open(const std::string& file);
    static void Close();
    static void Write(LogLevel level, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // A defect of the game itself, which play survives: an escaped exception, a missing asset or glyph.
    static void Fault(std::string_view what);
    static void Fault(const std::exception& error, std::string_view where = {});

    static inline Signal<LogLevel, std::string_view> written;
    static inline Signal<std::string_view> faulted;
    // The fault was a ContentError, which no amount of playing on will mend.
    static inline Signal<std::string_view> contentFailed;
};

// Runs game code so that an exception costs that one call, not the frame.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Fault(error);
    }
}

}  // namespace zentrix
