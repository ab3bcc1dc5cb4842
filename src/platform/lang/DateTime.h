#pragma once
// Dates and times. A moment is milliseconds since 1970-01-01 00:00 UTC as a 64-bit integer;
// it is broken into calendar parts in UTC, in the host's local zone, or in a fixed offset
// (the game's UTC+8). The long and default date texts follow one fixed culture, Chinese
// (PRC): "2026年3月5日", "9:07:05" and "2026/3/5 9:07:05", whatever the host's locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::lang {

struct DateParts {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 4;  // 0 Sunday .. 6 Saturday
};

constexpr int kUtc8OffsetSeconds = 8 * 3600;

std::int64_t nowUnixMillis();

DateParts utcParts(std::int64_t unixMillis);
DateParts fixedZoneParts(std::int64_t unixMillis, int offsetSeconds);
DateParts utc8Parts(std::int64_t unixMillis);
DateParts localParts(std::int64_t unixMillis);
// The host zone's offset from UTC at that moment, in seconds.
int localOffsetSeconds(std::int64_t unixMillis);

// Patterns: yyyy (year, four digits), MM/M month, dd/d day, HH/H hour (0-23), mm/m minute,
// ss/s second, fff milliseconds; the doubled forms take two digits, the single forms none
// extra. Every other character is written as it stands. So "yyyy-MM-dd-HH-mm-ss",
// "yyyyMMddHHmmss", "HH:mm:ss" and "M月d日 H:m".
std::string formatDate(const DateParts& parts, std::string_view pattern);

std::string longDateText(const DateParts& parts);        // "2026年3月5日"
std::string longTimeText(const DateParts& parts);        // "9:07:05"
std::string defaultDateTimeText(const DateParts& parts); // "2026/3/5 9:07:05"

// The moment as 100-nanosecond ticks since 0001-01-01 00:00 UTC with the top bit set as the
// mark of a local time (so the value is negative). The ticks themselves are UTC.
std::int64_t localMarkedTicks(std::int64_t unixMillis);

// Seconds as hours, minutes and seconds "HH:MM:SS": hours take at least two digits and as
// many as they need (360000 gives "100:00:00"); negative input counts as 0.
std::string durationHms(std::int64_t seconds);

}  // namespace platform::lang
