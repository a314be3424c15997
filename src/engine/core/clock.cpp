/*
 * Converts between calendar dates and a count of seconds, and tells the time from the system or
 * from a simulation. Dates are counted from year 1 and shifted to the Unix epoch whenever the
 * standard library does the calendar work. Once Set has been called, all the clock's readings
 * follow from the start time and the number of frames since.
 */
#include "engine/core/clock.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/core/time.h"

namespace zentrix {
namespace {

namespace chrono = std::chrono;

// The seconds from the start of year 1 to the start of 1970: 719162 days of 86400 seconds.
constexpr std::int64_t kUnixEpoch = 62135596800;

std::optional<DateTime> simulatedStart;
std::int64_t simulatedFrames = 0;

chrono::year_month_day CivilDate(DateTime time) {
    // Rounding down, not toward zero, puts times before 1970 on the right day.
    return chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(time.ToUnix())));
}

}  // namespace

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_seconds midnight = chrono::sys_days(chrono::year(year) / month / day);
    return FromUnix(midnight.time_since_epoch().count() + (hour * 3600 + minute * 60 + second));
}

DateTime DateTime::FromUnix(std::int64_t seconds) {
    return DateTime(seconds + kUnixEpoch);
}

std::int64_t DateTime::ToUnix() const {
    return seconds_ - kUnixEpoch;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.size() != std::string_view("MM/DD/YYYY hh:mm:ss").size()) return std::nullopt;
    const auto number = [text](std::size_t at, std::size_t digits) {
        int value = 0;
        std::from_chars(text.data() + at, text.data() + at + digits, value);
        return value;
    };
    // A day past the month's end rolls over: "02/30/2027 00:00:00" becomes March 2, prints
    // differently and is refused. Letters where digits belong are caught the same way, since
    // number gives 0 for them.
    const DateTime time = Of(number(6, 4), number(0, 2), number(3, 2), number(11, 2), number(14, 2), number(17, 2));
    // Only a real date in the right form prints as it was read.
    if (time < DateTime() || time.ToString() != text) return std::nullopt;
    return time;
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).day()));
}

DateTime Clock::Now() {
    if (simulatedStart) return UtcNow();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // DateTime has no zone, so the offset is added to the count itself, and the hours then read as
    // local time.
    return DateTime::FromUnix(now + local.tm_gmtoff);
}

DateTime Clock::UtcNow() {
    if (simulatedStart) return simulatedStart->AddSeconds(simulatedFrames / Time::kFrameRate);
    return DateTime::FromUnix(std::time(nullptr));
}

std::int64_t Clock::UnixMilliseconds() {
    // Multiplying before dividing keeps the fraction of a second: at 60 frames per second, 90
    // frames give 1500 ms.
    if (simulatedStart) return simulatedStart->ToUnix() * 1000 + simulatedFrames * 1000 / Time::kFrameRate;
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

void Clock::Set(DateTime now) {
    simulatedStart = now;
    // Frames are counted even without a simulation, so the count must start over here.
    simulatedFrames = 0;
}

void Clock::AdvanceFrame() {
    ++simulatedFrames;
}

}  // namespace zentrix
