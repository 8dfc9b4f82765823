#include "platform/foundation/Log.h"
#include "platform/foundation/StandardOutput.h"
#include "platform/foundation/StringFormat.h"

#include <gtest/gtest.h>

using namespace foundation;

TEST(StringFormat, FormatsLocalizedTextsWithTheirSpecifiers) {
    struct Case {
        const char* format;
        std::vector<FormatArgument> arguments;
        const char* expected;
    };
    const Case cases[] = {
        {"%lld more", {std::int64_t(8)}, "8 more"},
        {"%d/%i/%ld/%u", {std::int64_t(1), std::int64_t(-2), std::int64_t(3), std::int64_t(4)}, "1/-2/3/4"},
        {"Water %@ today", {std::string("Fern")}, "Water Fern today"},
        {"%2$@ before %1$@", {std::string("a"), std::string("b")}, "b before a"},
        {"100%% sure", {}, "100% sure"},
        {"%.1f km", {2.25}, "2.2 km"},
        // A missing or mismatched argument leaves its specifier as written.
        {"%lld and %lld", {std::int64_t(1)}, "1 and %lld"},
        {"%d", {std::string("text")}, "%d"},
        {"%99$@", {std::string("x")}, "%99$@"},
        {"trailing %", {}, "trailing %"},
        {"%l", {}, "%l"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatString(c.format, c.arguments), c.expected) << c.format;
}

TEST(Log, CaptureReceivesFormattedEntries) {
    LogCapture capture;
    Logger logger("com.example.service", "Network");
    logger.log(LogType::defaultType, "\n\nREQUEST: %{PUBLIC}@", {"GET /x"});
    logger.log(LogType::error, "%{PUBLIC}@ %{public}@ %@ 50%% %{PUBLIC}@", {"a", "b", "c"});
    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0],
              (LogEntry{"com.example.service", "Network", LogType::defaultType, "\n\nREQUEST: GET /x"}));
    EXPECT_EQ(entries[1].type, LogType::error);
    EXPECT_EQ(entries[1].message, "a b c 50% ");
}

TEST(StandardOutput, QuotedDebugForm) {
    EXPECT_EQ(debugQuoted("plain"), "\"plain\"");
    EXPECT_EQ(debugQuoted("a\"b\\c\nd\te\r\x01"), "\"a\\\"b\\\\c\\nd\\te\\r\\u{1}\"");
    EXPECT_EQ(debugQuoted(std::string_view("\0", 1)), "\"\\0\"");
    EXPECT_EQ(debugQuoted("Monstera 🌿"), "\"Monstera 🌿\"");

    ::testing::internal::CaptureStdout();
    printLine("one line");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "one line\n");
}
