/*
 * Turns a count of milliseconds into calendar fields and those fields into text, by integer
 * arithmetic rather than the C library's calendar. All zones share one path: the offset is added
 * to the moment and utcParts splits the sum, so just the local offset comes from the system.
 * formatDate then renders the fields, and the fixed date texts are patterns given to it.
 */
#include "platform/lang/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform::lang {

namespace {
// C++ division rounds toward zero, which would put moments before 1970 on the wrong day: -1 /
// 86400000 is 0, while the floor is -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    // Counts from 0000-03-01, so a leap day falls at the end of its year, in eras of 400 years or
    // 146097 days. Day 0 becomes 719468: era 4, day of era 135080, year of era 369, day of year
    // 306, month index 10 counted from March. That gives day 1, month 1 and, as January and
    // February belong to the next civil year, 369 + 1600 + 1 = 1970.
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// minDigits pads with zeros and never cuts: 5 with 2 gives "05", 123 with 2 gives "123".
void appendNumber(std::string& out, long long value, int minDigits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", minDigits, value);
    out += buffer;
}
}  // namespace

std::int64_t nowUnixMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DateParts utcParts(std::int64_t unixMillis) {
    DateParts p;
    std::int64_t days = floorDiv(unixMillis, 86400000);
    // Lies in 0..86399999 even for negative moments, because days was rounded down.
    std::int64_t msOfDay = unixMillis - days * 86400000;
    civilFromDays(days, p.year, p.month, p.day);
    p.hour = static_cast<int>(msOfDay / 3600000);
    p.minute = static_cast<int>(msOfDay / 60000 % 60);
    p.second = static_cast<int>(msOfDay / 1000 % 60);
    p.millisecond = static_cast<int>(msOfDay % 1000);
    // days % 7 lies in -6..6, so adding 11 keeps it positive: day 0 gives 11 % 7 = 4, day -1 gives
    // 10 % 7 = 3, a Wednesday.
    p.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return p;
}

DateParts fixedZoneParts(std::int64_t unixMillis, int offsetSeconds) {
    return utcParts(unixMillis + static_cast<std::int64_t>(offsetSeconds) * 1000);
}

DateParts utc8Parts(std::int64_t unixMillis) {
    return fixedZoneParts(unixMillis, kUtc8OffsetSeconds);
}

// The offset is looked up for the given moment, so daylight saving follows the date asked about.
// If the conversion fails the result is 0, which makes localParts read as UTC.
int localOffsetSeconds(std::int64_t unixMillis) {
    std::time_t t = static_cast<std::time_t>(floorDiv(unixMillis, 1000));
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

DateParts localParts(std::int64_t unixMillis) {
    return fixedZoneParts(unixMillis, localOffsetSeconds(unixMillis));
}

std::string formatDate(const DateParts& p, std::string_view pattern) {
    std::string out;
    std::size_t i = 0;
    auto run = [&](char c) {
        std::size_t n = 0;
        while (i + n < pattern.size() && pattern[i + n] == c) ++n;
        return n;
    };
    while (i < pattern.size()) {
        char c = pattern[i];
        std::size_t n = run(c);
        // Stays -1 for a character that is no field letter, which sends it to the copying branch
        // below.
        int value = -1;
        switch (c) {
        case 'y': value = p.year; break;
        case 'M': value = p.month; break;
        case 'd': value = p.day; break;
        case 'H': value = p.hour; break;
        case 'm': value = p.minute; break;
        case 's': value = p.second; break;
        case 'f': value = p.millisecond; break;
        default: break;
        }
        if (value < 0) {
            // Copied byte by byte, so multi-byte UTF-8 such as 年 comes through whole.
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == 'f') {
            appendNumber(out, value, 3);
        } else if (c == 'y') {
            appendNumber(out, value, n >= 4 ? 4 : static_cast<int>(n));
        } else {
            appendNumber(out, value, n >= 2 ? 2 : 1);
        }
        // The whole run is one field: "MM" gives one two-digit month, not two months.
        i += n;
    }
    return out;
}

std::string longDateText(const DateParts& parts) { return formatDate(parts, "yyyy年M月d日"); }
std::string longTimeText(const DateParts& parts) { return formatDate(parts, "H:mm:ss"); }
std::string defaultDateTimeText(const DateParts& parts) {
    return formatDate(parts, "yyyy/M/d H:mm:ss");
}

std::int64_t localMarkedTicks(std::int64_t unixMillis) {
    constexpr std::int64_t kTicksAt1970 = 621355968000000000LL;
    // A millisecond is 10000 ticks. The mark is set in unsigned arithmetic, as bit 63 is the sign
    // bit of the signed type.
    std::uint64_t ticks = static_cast<std::uint64_t>(unixMillis * 10000 + kTicksAt1970);
    return static_cast<std::int64_t>(ticks | (std::uint64_t{1} << 63));
}

// Hours do not wrap into days. 3725 gives 1 hour, 2 minutes and 5 seconds: "01:02:05".
std::string durationHms(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    std::string out;
    appendNumber(out, seconds / 3600, 2);
    out.push_back(':');
    appendNumber(out, seconds / 60 % 60, 2);
    out.push_back(':');
    appendNumber(out, seconds % 60, 2);
    return out;
}

}  // namespace platform::lang
