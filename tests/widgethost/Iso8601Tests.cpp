/*
 * Tests the ISO 8601 writer and reader for `foundation::Date`. Writing uses the local zone and its
 * offset, and reading accepts "Z", numeric offsets and fractional seconds. The second test lists
 * inputs the reader must refuse.
 */
#include "platform/widgethost/host/Iso8601.h"
#include "tests/support/testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

using widgethost::iso8601;
using widgethost::parseIso8601;

TEST(Iso8601, WritesLocalTimeWithItsOffsetAndReadsItBack) {
    // The zone is fixed through TZ for the test's duration, so the expected local text and offset
    // do not depend on the machine.
    testing_support::ScopedEnvironmentVariable zone("TZ", "America/Sao_Paulo");
    const auto instant = std::chrono::sys_days{std::chrono::year{2025} / 6 / 10} + std::chrono::hours(2) +
                         std::chrono::minutes(5) + std::chrono::seconds(9);
    // The instant is cast to the `Date` duration so it compares equal to what the reader returns.
    const foundation::Date date = std::chrono::time_point_cast<foundation::Date::duration>(instant);
    // 02:05:09 UTC on 10 June is 23:05:09 on 9 June at -03:00, so the written date moves back a
    // day.
    EXPECT_EQ(iso8601(date), "2025-06-09T23:05:09-03:00");
    EXPECT_EQ(parseIso8601(iso8601(date)), date);
    EXPECT_EQ(parseIso8601("2025-06-10T02:05:09Z"), date);
    // 04:05:09 at +02:00 is 02:05:09 UTC, and the ".250" adds 250 ms to the same instant.
    EXPECT_EQ(parseIso8601("2025-06-10T04:05:09.250+02:00"), date + std::chrono::milliseconds(250));
}

TEST(Iso8601, RefusesAnythingElse) {
    // Each string is refused: empty, date only, no zone, a space for the "T", month 13, 30
    // February, hour 24, a one-digit offset hour, a trailing space, a dot with no digits, and a
    // plain word.
    for (const char* text :
         {"", "2025-06-10", "2025-06-10T02:05:09", "2025-06-10 02:05:09Z", "2025-13-10T02:05:09Z",
          "2025-02-30T02:05:09Z", "2025-06-10T24:05:09Z", "2025-06-10T02:05:09+2:00", "2025-06-10T02:05:09Z ",
          "2025-06-10T02:05:09.Z", "yesterday"})
        EXPECT_FALSE(parseIso8601(text)) << text;
}
