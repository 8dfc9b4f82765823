/*
 * Checks date formatting and parsing against one fixed moment. It covers the stored named
 * patterns, output for each pattern, output in another zone, month names per locale, round trips
 * through fromString, the GMT formatter and the timer formatter. The fixture pins the zone and
 * locale through scoped environment variables. A test overrides them by declaring its own
 * ScopedEnvironmentVariable or by calling useLocale. DateFormat::fullDate is shared mutable state,
 * so the GMT test puts it back before asserting. The timer tests use no fixture.
 */
#include "testing/TemporaryDirectory.h"
#include "zelutils/foundation/date/CurrentLocale.h"
#include "zelutils/foundation/date/DateFormat.h"
#include "zelutils/foundation/date/DateFormatting.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using testing_support::ScopedEnvironmentVariable;

// 31 December 2024, 18:05:09.250 in the zone the fixture sets (UTC).
const foundation::Date lastDayOf2024 = sys_days{year{2024} / December / 31} + 18h + 5min + 9s + 250ms;

// The user's settings are the process environment: a fixed zone and locale.
class DateFormatting : public testing::Test {
protected:
    // emplace destroys the held LANG override before building the new one, so the previous case's
    // setting is undone first. LANG only decides while LC_ALL and LC_TIME are unset, which is why
    // the members below clear them.
    void useLocale(const char* locale) { m_lang.emplace("LANG", locale); }

    ScopedEnvironmentVariable m_zone{"TZ", "UTC"};
    // Cleared with nullptr because LC_ALL and LC_TIME outrank LANG and would otherwise override
    // the locale a test chooses.
    ScopedEnvironmentVariable m_all{"LC_ALL", nullptr};
    ScopedEnvironmentVariable m_time{"LC_TIME", nullptr};
    // Held in an optional so useLocale can replace it mid-test; the en_US default makes MMM write
    // "Dec".
    std::optional<ScopedEnvironmentVariable> m_lang{std::in_place, "LANG", "en_US.UTF-8"};
};

TEST_F(DateFormatting, NamedPatternsStartWithTheirValues) {
    // Converted to std::string so the text is compared; the fullDate value here is also what the
    // GMT test restores.
    EXPECT_EQ(std::string(zel::DateFormat::dateWithClock), "MMM dd, yyyy HH:mm:ss");
    EXPECT_EQ(std::string(zel::DateFormat::dateWithoutClock), "MMM dd, yyyy");
    EXPECT_EQ(std::string(zel::DateFormat::dateWithClockAndTimeZone), "yyyy-MM-dd'T'HH:mm:ss.SSSZ");
    EXPECT_EQ(std::string(zel::DateFormat::dateWithYearMonthDay), "YYYY-MM-dd");
    EXPECT_EQ(std::string(zel::DateFormat::fullDate), "yyyy-MM-dd HH:mm:ss");
}

TEST_F(DateFormatting, WritesEachNamedPattern) {
    struct Case {
        // Bound to the setting object itself; toString accepts this as well as a plain pattern
        // string such as "MMM".
        const zel::DatePatternSetting& pattern;
        const char* expected;
    };
    for (const auto& [pattern, expected] : {
             // In the zone case, SSS writes the 250 ms and Z writes +0000 because the fixture zone
             // is UTC.
             Case{zel::DateFormat::dateWithClock, "Dec 31, 2024 18:05:09"},
             Case{zel::DateFormat::dateWithoutClock, "Dec 31, 2024"},
             Case{zel::DateFormat::dateWithClockAndTimeZone, "2024-12-31T18:05:09.250+0000"},
             // Week-based year: the last day of 2024 belongs to the first week of 2025.
             Case{zel::DateFormat::dateWithYearMonthDay, "2025-12-31"},
             Case{zel::DateFormat::fullDate, "2024-12-31 18:05:09"},
         })
        EXPECT_EQ(zel::toString(lastDayOf2024, pattern), expected);
}

TEST_F(DateFormatting, WritesInTheDevicesZone) {
    // This local variable overrides the fixture's TZ for the rest of the test. Kolkata is
    // UTC+5:30, so 18:05:09 is written as 23:35:09 with +0530.
    ScopedEnvironmentVariable zone("TZ", "Asia/Kolkata");
    EXPECT_EQ(zel::toString(lastDayOf2024, zel::DateFormat::dateWithClockAndTimeZone),
              "2024-12-31T23:35:09.250+0530");
}

TEST_F(DateFormatting, MonthNamesAreInTheLanguageAloneOrEnglish) {
    struct Case {
        const char* locale;
        const char* language;
        const char* month;
    };
    for (const auto& [locale, language, month] : {
             // The identifier keeps only the language, and "C" and a locale without a language
             // code fall back to "en". The month follows that language, so fr_CA gives the French
             // "déc.".
             Case{"de_AT.UTF-8", "de", "Dez."}, // Austrian German says "Dez." like German
             Case{"fr_CA.UTF-8", "fr", "d\u00e9c."}, Case{"en_GB.UTF-8", "en", "Dec"}, Case{"C", "en", "Dec"},
             Case{"und_AT", "en", "Dec"}, // no language code
         }) {
        // All cases share one fixture, so each useLocale replaces the previous case's LANG.
        useLocale(locale);
        EXPECT_EQ(zel::languageOnlyLocaleIdentifier(), language) << locale;
        EXPECT_EQ(zel::toString(lastDayOf2024, "MMM"), month) << locale;
    }
}

TEST_F(DateFormatting, ReadsWhatItWritesWhateverTheReceiver) {
    // German, so MMM writes "Dez." and the English spelling tried below no longer matches.
    useLocale("de_DE.UTF-8");
    const auto text = zel::toString(lastDayOf2024, "dd. MMM yyyy HH:mm:ss.SSS");
    // The first argument is a reference date. With SSS in the pattern the milliseconds survive, so
    // the round trip is exact.
    const auto parsed = zel::fromString(foundation::Date{}, text, "dd. MMM yyyy HH:mm:ss.SSS");
    EXPECT_EQ(parsed, lastDayOf2024);
    // A different reference date gives the same result, so matched text decides alone.
    EXPECT_EQ(zel::fromString(lastDayOf2024, text, "dd. MMM yyyy HH:mm:ss.SSS"), parsed);
    // "Dec" is not accepted under de_DE: parsing reads month names in the current locale.
    EXPECT_EQ(zel::fromString(lastDayOf2024, "31. Dec 2024 18:05:09.250", "dd. MMM yyyy HH:mm:ss.SSS"),
              std::nullopt);
    // Text that does not fit the pattern gives nullopt instead of the reference date.
    EXPECT_EQ(zel::fromString(lastDayOf2024, "not a date", "yyyy-MM-dd"), std::nullopt);
}

TEST_F(DateFormatting, GMTFormatterTakesTheFullDatePatternOfItsMoment) {
    ScopedEnvironmentVariable zone("TZ", "America/New_York");
    // Made under TZ=America/New_York, yet the zone is GMT and 18:05 stays 18:05.
    const auto before = zel::Date::createGMTDateFormatter();
    // The formatter made before this change keeps its pattern, so it copies fullDate when created.
    zel::DateFormat::fullDate = "dd/MM/yyyy HH:mm";
    const auto after = zel::Date::createGMTDateFormatter();
    // Restored right after the second formatter is made, so later tests see the default while both
    // formatters keep their own patterns.
    zel::DateFormat::fullDate = "yyyy-MM-dd HH:mm:ss";

    EXPECT_EQ(before->timeZone(), "GMT");
    EXPECT_EQ(before->string(lastDayOf2024), "2024-12-31 18:05:09");
    EXPECT_EQ(after->string(lastDayOf2024), "31/12/2024 18:05");
    // Parses with the same pattern in GMT; with no seconds in the pattern they come back as zero.
    EXPECT_EQ(after->date("31/12/2024 18:05"), sys_days{year{2024} / December / 31} + 18h + 5min);
}

// Minutes are not folded into hours: 3725 s is 62 min 5 s, giving "62:05", and 86400 s gives
// "1440:00".
TEST(TimerFormatter, ShowsMinutesAndSecondsZeroPadded) {
    const auto timer = zel::Date::createTimerDateComponentsFormatter();
    struct Case {
        seconds duration;
        const char* expected;
    };
    for (const auto& [duration, expected] : {Case{0s, "00:00"}, Case{5s, "00:05"}, Case{65s, "01:05"},
                                             Case{3725s, "62:05"}, Case{86400s, "1440:00"}})
        EXPECT_EQ(timer->string(duration), expected) << duration.count();
}

TEST(TimerFormatter, FormatsComponentsInItsUnitsOnly) {
    const auto timer = zel::Date::createTimerDateComponentsFormatter();
    // Only minutes and seconds are used, so the two hours are dropped and the result is "03:04".
    // Components with only an hour give nullopt.
    EXPECT_EQ(timer->string(zel::DateComponents{.hour = 2, .minute = 3, .second = 4}), "03:04");
    EXPECT_EQ(timer->string(zel::DateComponents{.hour = 2}), std::nullopt);
}

} // namespace
