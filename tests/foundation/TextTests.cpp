/*
 * Checks text helpers: positional and printf-style formatting, a logger whose entries go to an
 * in-memory capture or to standard error, quoted debug output and standard-output lines, and UTF-8
 * encoding of single code points. Each test feeds inputs and compares the result with expected
 * text. The logging test repoints standard error with dup2 at /dev/null, at a pipe and at a closed
 * descriptor, then restores the saved one before reading what the pipe received.
 */
#include "platform/foundation/logging/Log.h"
#include "platform/foundation/process/StandardOutput.h"
#include "platform/foundation/text/StringFormat.h"
#include "platform/foundation/text/Utf8.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace foundation;

TEST(StringFormat, FormatsLocalizedTextsWithTheirSpecifiers) {
    struct Case {
        const char* format;
        std::vector<FormatArgument> arguments;
        const char* expected;
    };
    // 2.25 is exact in binary, so printf-style rounding to even gives 2.2; a specifier without a
    // matching argument stays as written, while %% always becomes one percent sign.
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
    // Upper- and lower-case PUBLIC both substitute, %% gives one percent sign, and the fifth
    // specifier, with only three arguments, yields nothing rather than staying as written.
    logger.log(LogType::error, "%{PUBLIC}@ %{public}@ %@ 50%% %{PUBLIC}@", {"a", "b", "c"});
    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0],
              (LogEntry{"com.example.service", "Network", LogType::defaultType, "\n\nREQUEST: GET /x"}));
    EXPECT_EQ(entries[1].type, LogType::error);
    EXPECT_EQ(entries[1].message, "a b c 50% ");
}

// Where entries go to standard error, an error stream that nobody can read
// (closed, or /dev/null) turns the log off, so that callers skip building
// entries; a capture always reads them.
TEST(Log, IsEnabledUnlessStandardErrorGoesNowhere) {
    // With that socket present entries go to the journal instead of standard error, so these
    // checks do not apply.
    if (::access("/run/systemd/journal/socket", F_OK) == 0)
        GTEST_SKIP() << "entries go to the journal here";
    const Logger logger("com.example.service", "Network");
    const int saved = ::dup(STDERR_FILENO);
    ASSERT_GE(saved, 0);
    // An ASSERT inside the lambda only returns from the lambda, so the test goes on if dup2 fails.
    auto pointStandardErrorAt = [](int descriptor) { ASSERT_GE(::dup2(descriptor, STDERR_FILENO), 0); };

    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    pointStandardErrorAt(null);
    // On /dev/null nobody can read entries, so both types report disabled.
    EXPECT_FALSE(logger.isEnabled(LogType::defaultType));
    EXPECT_FALSE(logger.isEnabled(LogType::error));
    {
        // While a capture exists the log is enabled even with standard error on /dev/null, and the
        // entry lands in the capture.
        LogCapture capture;
        EXPECT_TRUE(logger.isEnabled(LogType::defaultType));
        logger.log(LogType::defaultType, "kept");
        EXPECT_EQ(capture.entries().size(), 1u);
    }

    int pipeEnds[2];
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    pointStandardErrorAt(pipeEnds[1]);
    // A pipe has a reader, so entries are enabled and this one is written into it.
    EXPECT_TRUE(logger.isEnabled(LogType::defaultType));
    logger.log(LogType::error, "read by %@", {"someone"});

    ::close(STDERR_FILENO);
    // With descriptor 2 closed, nothing can receive entries.
    EXPECT_FALSE(logger.isEnabled(LogType::error));

    pointStandardErrorAt(saved);
    // The entry already sits in the pipe's buffer, and with every write end closed the read below
    // cannot wait if nothing arrived.
    for (int descriptor : {saved, null, pipeEnds[1]})
        ::close(descriptor);
    // Zeroed and read one byte short, so the buffer always ends in a NUL for the string built from
    // it.
    char line[256] = {};
    ASSERT_GT(::read(pipeEnds[0], line, sizeof line - 1), 0);
    ::close(pipeEnds[0]);
    EXPECT_NE(std::string(line).find("read by someone"), std::string::npos) << line;
}

TEST(StandardOutput, QuotedDebugForm) {
    EXPECT_EQ(debugQuoted("plain"), "\"plain\"");
    EXPECT_EQ(debugQuoted("a\"b\\c\nd\te\r\x01"), "\"a\\\"b\\\\c\\nd\\te\\r\\u{1}\"");
    // The view is given length 1 so the NUL is passed; as a plain C string the text would be
    // empty.
    EXPECT_EQ(debugQuoted(std::string_view("\0", 1)), "\"\\0\"");
    // Non-ASCII text passes through unescaped.
    EXPECT_EQ(debugQuoted("Monstera 🌿"), "\"Monstera 🌿\"");

    ::testing::internal::CaptureStdout();
    printLine("one line");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "one line\n");
}

TEST(Utf8, EncodesEachLengthAndReplacesWhatUtf8CannotCarry) {
    struct Case {
        char32_t codePoint;
        std::string_view bytes;
    };
    // The first and last code point of each length cover one to four bytes; surrogates and
    // anything above 0x10FFFF become U+FFFD, the bytes EF BF BD.
    const Case cases[] = {
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        std::string text = "<";
        appendUtf8(text, c.codePoint);
        EXPECT_EQ(text, "<" + std::string(c.bytes)) << std::hex << static_cast<std::uint32_t>(c.codePoint);
        // Whatever the code point, the appended text stays valid UTF-8.
        EXPECT_TRUE(isValidUtf8(text));
    }
}
