#include "testing/MappedFiles.h"
#include "zelutils/foundation/date/DateFormatter.h"
#include "zelutils/foundation/text/Substrings.h"

#include <gtest/gtest.h>

namespace {

// ICU and the library's module around it: a program that links ZelUtils maps
// them only once it asks for a text or date operation that needs them. The
// test runs in its own process, so nothing before it has asked.
const char* const icuLibraries[] = {"libicuuc", "libicui18n", "libzelutils_engine_icu"};

TEST(ZelUtilsIcuLoading, IcuIsMappedOnlyByTheFirstOperationThatNeedsIt) {
    const auto before = testing_support::mappedFiles();
    ASSERT_TRUE(testing_support::isMapped("libZelUtils"));
    for (const char* library : icuLibraries)
        EXPECT_EQ(before.find(library), std::string::npos)
            << library << " is mapped before any text operation";

    // Operations that stand on nothing of ICU leave it unmapped.
    EXPECT_TRUE(zel::String::emptyString().empty());
    auto formatter = zel::DateFormatter::create();
    formatter->setDateFormat("yyyy");
    EXPECT_FALSE(testing_support::isMapped("libicuuc"));

    EXPECT_EQ(zel::characterCount("he\u0301llo 🇦🇹"), 7u);
    const auto after = testing_support::mappedFiles();
    for (const char* library : icuLibraries)
        EXPECT_NE(after.find(library), std::string::npos)
            << library << " is not mapped after a text operation";
}

} // namespace
