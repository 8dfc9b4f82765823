/*
 * Tests versionCompare on dotted version strings and compare with its options. versionCompare goes
 * component by component, comparing digit runs by value, and pads the shorter side. compare by
 * default is case-sensitive and treats canonically equivalent texts as the same. The literal,
 * caseInsensitive and numeric options change that.
 */
#include "testing/CaseNames.h"
#include "zelutils/foundation/text/StringCompare.h"

#include <gtest/gtest.h>

namespace {

using zel::ComparisonResult;

// One row: the two texts and the expected ordering of the first against the second.
struct VersionCase {
    const char* text;
    const char* other;
    ComparisonResult expected;
};

class VersionCompare : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionCompare, OrdersDottedVersions) {
    const auto& [text, other, expected] = GetParam();
    EXPECT_EQ(zel::versionCompare(text, other), expected) << text << " vs " << other;
}

// Worked rows: "1.9" before "1.10" because 9 < 10, and "2" before "10" by value, not text. The
// empty text ranks before "0", and in "1..2" the empty component ranks before "0". "1.02" equals
// "1.2", so leading zeros are ignored. In the last row, 23-digit components beyond 64-bit range
// still compare equal by value.
INSTANTIATE_TEST_SUITE_P(Table, VersionCompare,
                         testing::Values(VersionCase{"1.0", "1", ComparisonResult::same},
                                         VersionCase{"1", "1.0", ComparisonResult::same},
                                         VersionCase{"1.2", "1.2.0", ComparisonResult::same},
                                         VersionCase{"1.0.1", "1.0", ComparisonResult::descending},
                                         VersionCase{"1.9", "1.10", ComparisonResult::ascending},
                                         VersionCase{"2", "10", ComparisonResult::ascending},
                                         VersionCase{"", "0", ComparisonResult::ascending},
                                         VersionCase{"1..2", "1.0.2", ComparisonResult::ascending},
                                         VersionCase{"1", "1.0.0.0", ComparisonResult::same},
                                         VersionCase{"1.0.1", "1", ComparisonResult::descending},
                                         // The padding is compared as text: "1" reads as "1.0".
                                         VersionCase{"1.a", "1", ComparisonResult::descending},
                                         VersionCase{"1.-", "1", ComparisonResult::ascending},
                                         VersionCase{"1.\u00e9", "1", ComparisonResult::descending},
                                         VersionCase{"10.0.0", "9.99.99", ComparisonResult::descending},
                                         VersionCase{"1.02", "1.2", ComparisonResult::same},
                                         VersionCase{"1.2-beta", "1.2-alpha", ComparisonResult::descending},
                                         // U+0661 is a digit: the number is 11.
                                         VersionCase{"1.1\u0661", "1.2", ComparisonResult::descending},
                                         VersionCase{"1.19", "1.110", ComparisonResult::ascending},
                                         VersionCase{"99999999999999999999999.1",
                                                     "99999999999999999999999.01", ComparisonResult::same}),
                         [](const auto& info) {
                             // Both texts form the name because some texts appear in several rows.
                             return testing_support::readableName({info.param.text, info.param.other});
                         });

TEST(TextCompare, CanonicallyEquivalentTextsAreTheSameUnlessLiteral) {
    const std::string precomposed = "caf\u00e9";
    const std::string decomposed = "cafe\u0301";
    EXPECT_EQ(zel::compare(precomposed, decomposed), ComparisonResult::same);
    // Literal compares the spellings as written, so they differ; only inequality is checked, not
    // direction.
    EXPECT_NE(zel::compare(precomposed, decomposed, zel::CompareOptions::literal), ComparisonResult::same);
}

TEST(TextCompare, IsCaseSensitiveByDefault) {
    // By default "Apple" sorts before "apple".
    EXPECT_EQ(zel::compare("Apple", "apple"), ComparisonResult::ascending);
    EXPECT_EQ(zel::compare("Apple", "apple", zel::CompareOptions::caseInsensitive), ComparisonResult::same);
}

TEST(TextCompare, NumericComparesDigitRunsByValueAndOtherCharactersOneByOne) {
    EXPECT_EQ(zel::compare("file9", "file10", zel::CompareOptions::numeric), ComparisonResult::ascending);
    // Without numeric, "file9" sorts after "file10" because '9' comes after '1'.
    EXPECT_EQ(zel::compare("file9", "file10"), ComparisonResult::descending);
    EXPECT_EQ(zel::compare("a10b", "a10c", zel::CompareOptions::numeric), ComparisonResult::ascending);
    // After equal parts, the shorter text sorts first.
    EXPECT_EQ(zel::compare("a1", "a1b", zel::CompareOptions::numeric), ComparisonResult::ascending);
}

} // namespace
