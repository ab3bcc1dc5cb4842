/*
 * Checks date formatting, fixed-style texts, tick values and durations against known moments. Most
 * cases turn Unix milliseconds and an offset into DateParts and then into text, so a failure may
 * lie in either step.
 */
#include "platform/lang/DateTime.h"

#include <gtest/gtest.h>

using namespace platform::lang;

namespace {
// 2026-03-05 01:07:05.042 UTC, which is 09:07:05 in UTC+8.
constexpr std::int64_t kMoment = 1772672825042LL;
}  // namespace

TEST(DateTime, FormatTable) {
    struct Case { std::int64_t ms; int offset; const char* pattern; const char* expected; };
    // A doubled letter pads to two digits and a single one does not: March is 03 for MM and 3 for
    // M. Characters such as 月 are copied through.
    const Case cases[] = {
        {kMoment, 0, "yyyy-MM-dd-HH-mm-ss", "2026-03-05-01-07-05"},
        {kMoment, kUtc8OffsetSeconds, "yyyy-MM-dd-HH-mm-ss", "2026-03-05-09-07-05"},
        {kMoment, kUtc8OffsetSeconds, "yyyyMMddHHmmss", "20260305090705"},
        {kMoment, kUtc8OffsetSeconds, "HH:mm:ss", "09:07:05"},
        {kMoment, kUtc8OffsetSeconds, "M月d日 H:m", "3月5日 9:7"},
        {0, kUtc8OffsetSeconds, "M月d日 H:m", "1月1日 8:0"},
        {kMoment, 0, "HH:mm:ss.fff", "01:07:05.042"},
        // Day boundary crossed by the offset, and the end of a leap-year February.
        {1709251199000LL, 0, "yyyy-MM-dd HH:mm:ss", "2024-02-29 23:59:59"},
        {1709251199000LL, kUtc8OffsetSeconds, "yyyy-MM-dd HH:mm:ss", "2024-03-01 07:59:59"},
        // Before 1970.
        {-1000, 0, "yyyy-MM-dd HH:mm:ss", "1969-12-31 23:59:59"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatDate(fixedZoneParts(c.ms, c.offset), c.pattern), c.expected)
            << c.ms << " " << c.pattern;
    EXPECT_EQ(formatDate(utc8Parts(kMoment), "H"), "9");
}

TEST(DateTime, FixedCultureTexts) {
    DateParts p = utc8Parts(kMoment);
    EXPECT_EQ(longDateText(p), "2026年3月5日");
    EXPECT_EQ(longTimeText(p), "9:07:05");
    EXPECT_EQ(defaultDateTimeText(p), "2026/3/5 9:07:05");
    EXPECT_EQ(p.dayOfWeek, 4);  // a Thursday
}

TEST(DateTime, LocalFollowsTheHostOffset) {
    DateParts local = localParts(kMoment);
    // Built from the host's own offset, so the test passes in any time zone. The offset is asked
    // for this moment because daylight saving can change it within a year.
    DateParts expected = fixedZoneParts(kMoment, localOffsetSeconds(kMoment));
    EXPECT_EQ(formatDate(local, "yyyyMMddHHmmss"), formatDate(expected, "yyyyMMddHHmmss"));
}

TEST(DateTime, MarkedTicksAndDurations) {
    // 1970-01-01 is 621355968000000000 ticks after the year 1; the top bit marks local time.
    std::int64_t ticks = localMarkedTicks(0);
    // The marker is the sign bit, which makes the value negative.
    EXPECT_LT(ticks, 0);
    EXPECT_EQ(static_cast<std::uint64_t>(ticks) & ~(std::uint64_t{1} << 63),
              621355968000000000ULL);
    // One millisecond is 10000 ticks of 100 ns.
    EXPECT_EQ(localMarkedTicks(1) - ticks, 10000);

    EXPECT_EQ(durationHms(35999), "09:59:59");
    EXPECT_EQ(durationHms(36000), "10:00:00");
    // Hours do not wrap into days: 360000 / 3600 = 100, and the field grows to three digits. A
    // negative duration shows as zero.
    EXPECT_EQ(durationHms(360000), "100:00:00");
    EXPECT_EQ(durationHms(-5), "00:00:00");
    // A loose lower bound, ten years of 365 days before kMoment; it would catch a result in
    // seconds.
    EXPECT_GT(nowUnixMillis(), kMoment - 365LL * 86400000 * 10);
}
