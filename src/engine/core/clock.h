#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentrix {

// A calendar date and time of day, without a zone. The default is the first moment of year 1.
class DateTime {
public:
    static constexpr std::int64_t kSecondsPerDay = 86400;

    constexpr DateTime() = default;
    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnix(std::int64_t seconds);
    // The one stored form, whatever the locale: "03/05/2027 17:59:00" is in March.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return SecondOfDay() / 3600; }
    int Minute() const { return SecondOfDay() / 60 % 60; }
    int Second() const { return SecondOfDay() % 60; }
    int SecondOfDay() const { return static_cast<int>((seconds_ % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay); }
    std::int64_t ToUnix() const;

    // The start of this day.
    DateTime Date() const { return AddSeconds(-SecondOfDay()); }
    DateTime AddSeconds(std::int64_t seconds) const { return DateTime(seconds_ + seconds); }
    DateTime AddDays(std::int64_t days) const { return AddSeconds(days * kSecondsPerDay); }

    // The difference in seconds.
    std::int64_t operator-(DateTime other) const { return seconds_ - other.seconds_; }
    auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t seconds) : seconds_(seconds) {}

    std::int64_t seconds_ = 0;
};

// The device's calendar clock, or a simulated one that runs with the frames.
class Clock {
public:
    static DateTime Now();
    static DateTime UtcNow();
    static std::int64_t UnixMilliseconds();

    // Simulates the clock from now on, in a zone without offset. It outlasts the application, as a real one does.
    static void Set(DateTime now);
    static void AdvanceFrame();
};

}  // namespace zentrix
