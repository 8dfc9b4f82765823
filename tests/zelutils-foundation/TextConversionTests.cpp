/*
 * Checks three conversions: JSON decoding of a small struct through a key table, the one line
 * printed when decoding fails, and date parsing under a forced time zone and locale. The
 * JsonCoding specialisation gives convertJsonToEntity the key for each member. capturedOutput
 * swaps standard output for a temporary file around a call, so that printed text can be compared.
 * The date case sets environment variables for its scope and reformats the parsed date in GMT, so
 * the zone offset shows up in the result.
 */
#include "testing/TemporaryDirectory.h"
#include "zelutils/foundation/date/DateFormatter.h"
#include "zelutils/foundation/text/StringDate.h"
#include "zelutils/foundation/text/StringJson.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The defaulted == lets EXPECT_EQ compare whole decoded values; the optional member is what a JSON
// null decodes to, as the null case expects.
struct Plant {
    std::string name;
    std::optional<std::int64_t> intervalDays;
    bool operator==(const Plant&) const = default;
};

} // namespace

// Pairs each JSON key with the member pointer it fills; the key strings must match those in the
// JSON literals below.
template <> struct foundation::JsonCoding<Plant> {
    static constexpr auto fields = std::tuple{foundation::JsonField{"name", &Plant::name},
                                              foundation::JsonField{"intervalDays", &Plant::intervalDays}};
};

namespace {

// What a call writes to standard output.
template <typename Call> std::string capturedOutput(Call call) {
    // Flushes first so that text already buffered for the real output is not written into the
    // capture.
    std::fflush(stdout);
    FILE* capture = std::tmpfile();
    // Keeps a duplicate of the real stdout descriptor so that it can be put back after the call.
    const int saved = dup(fileno(stdout));
    dup2(fileno(capture), fileno(stdout));
    call();
    // Flushes again so that everything the call printed reaches the temporary file before stdout
    // is restored.
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    // Reads the file from the start, one byte at a time, until EOF.
    std::rewind(capture);
    std::string text;
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture))
        text += char(c);
    std::fclose(capture);
    return text;
}

TEST(JsonEntity, DecodesByTheKeyTable) {
    EXPECT_EQ(zel::convertJsonToEntity<Plant>(R"({"name":"Fern","intervalDays":3})"), (Plant{"Fern", 3}));
    EXPECT_EQ(zel::convertJsonToEntity<Plant>(R"({"name":"Fern","intervalDays":null})"), (Plant{"Fern", {}}));
}

TEST(JsonEntity, AFailureGivesNoneAndOneLineOfDescription) {
    struct Case {
        const char* json;
        const char* line;
    };
    for (const auto& [json, line] : {
             // A missing "name" key gives the "missing" sentence; a number where a string belongs
             // and text that is not JSON both give the "correct format" sentence.
             Case{R"({"intervalDays":3})", "The data couldn\u2019t be read because it is missing.\n"},
             Case{R"({"name":7})",
                  "The data couldn\u2019t be read because it isn\u2019t in the correct format.\n"},
             Case{"not json",
                  "The data couldn\u2019t be read because it isn\u2019t in the correct format.\n"},
         }) {
        // Starts with a value so that the nullopt check proves the call replaced it.
        std::optional<Plant> decoded = Plant{};
        EXPECT_EQ(capturedOutput([&] { decoded = zel::convertJsonToEntity<Plant>(json); }), line) << json;
        EXPECT_EQ(decoded, std::nullopt) << json;
    }
}

TEST(TextToDate, ReadsWithTheDeviceZoneAndTheFullLocale) {
    // Tokyo is nine hours ahead of GMT with no summer time, so 09:30 local time on 1 June reads as
    // 00:30 GMT.
    testing_support::ScopedEnvironmentVariable zone("TZ", "Asia/Tokyo");
    // LC_ALL and LC_TIME are cleared so that LANG alone decides the locale.
    testing_support::ScopedEnvironmentVariable all("LC_ALL", nullptr);
    testing_support::ScopedEnvironmentVariable time("LC_TIME", nullptr);
    testing_support::ScopedEnvironmentVariable lang("LANG", "en_GB.UTF-8");
    const auto date = zel::toDate("2024-06-01 09:30", "yyyy-MM-dd HH:mm");
    ASSERT_TRUE(date);
    auto gmt = zel::DateFormatter::create();
    gmt->setDateFormat("yyyy-MM-dd HH:mm");
    gmt->setTimeZone("GMT");
    EXPECT_EQ(gmt->string(*date), "2024-06-01 00:30");
    // en_GB names September "Sept"; the language alone would say "Sep".
    EXPECT_TRUE(zel::toDate("01 Sept 2024", "dd MMM yyyy"));
    // The whole input must fit the format: a missing time part, trailing text and an empty string
    // each give nullopt.
    EXPECT_EQ(zel::toDate("2024-06-01", "yyyy-MM-dd HH:mm"), std::nullopt);
    EXPECT_EQ(zel::toDate("2024-06-01 09:30 trailing", "yyyy-MM-dd HH:mm"), std::nullopt);
    EXPECT_EQ(zel::toDate("", "yyyy"), std::nullopt);
}

} // namespace
