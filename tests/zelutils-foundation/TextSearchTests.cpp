/*
 * Pins down the search helpers with tables of cases: all occurrences, the first or last index, a
 * search within a stretch, and the conversion of byte ranges to UTF-16 ranges. Positions are UTF-8
 * byte offsets unless a UTF-16 type is named. pieces turns found ranges back into substrings for
 * readable expectations. optionsName and readableName build the parameterised test names from each
 * case.
 */
#include "testing/CaseNames.h"
#include "zelutils/foundation/text/StringSearch.h"

#include <gtest/gtest.h>

namespace {

using zel::CompareOptions;
using zel::PositionRange;

// Cuts each range out by its lower bound and size; every range is expected to lie inside the text.
std::vector<std::string> pieces(const std::string& text, const std::vector<PositionRange>& ranges) {
    std::vector<std::string> found;
    for (const auto& range : ranges)
        found.push_back(text.substr(range.lowerBound, range.size()));
    return found;
}

// The options the search tables use, as a part of a test name.
std::string optionsName(CompareOptions options) {
    // Only the four single options the tables use get a word; any other value, such as a
    // combination, becomes its number.
    switch (options) {
    case CompareOptions::none:
        return "none";
    case CompareOptions::caseInsensitive:
        return "caseInsensitive";
    case CompareOptions::literal:
        return "literal";
    case CompareOptions::regularExpression:
        return "regularExpression";
    default:
        return std::to_string(static_cast<unsigned>(options));
    }
}

// One search case: the text, what to look for, the options, and the byte ranges expected in order.
struct RangesCase {
    const char* text;
    const char* search;
    CompareOptions options;
    std::vector<PositionRange> expected;
};

class Ranges : public testing::TestWithParam<RangesCase> {};

TEST_P(Ranges, FindsNonOverlappingOccurrencesLeftToRight) {
    const auto& c = GetParam();
    EXPECT_EQ(zel::ranges(c.text, c.search, c.options), c.expected) << c.text << " / " << c.search;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ranges,
    testing::Values(
        RangesCase{"aaaa", "aa", CompareOptions::none, {{0, 2}, {2, 4}}},
        RangesCase{"aaa", "aa", CompareOptions::none, {{0, 2}}},
        RangesCase{"abc", "", CompareOptions::none, {}}, RangesCase{"", "a", CompareOptions::none, {}},
        RangesCase{"abc", "abcd", CompareOptions::none, {}},
        RangesCase{"Tea tea TEA", "tea", CompareOptions::none, {{4, 7}}},
        RangesCase{"Tea tea TEA", "tea", CompareOptions::caseInsensitive, {{0, 3}, {4, 7}, {8, 11}}},
        // Canonical equivalence: a precomposed é finds the decomposed one and back.
        RangesCase{"cafe\u0301 caf\u00e9", "caf\u00e9", CompareOptions::none, {{0, 6}, {7, 12}}},
        RangesCase{"cafe\u0301 caf\u00e9", "caf\u00e9", CompareOptions::literal, {{7, 12}}},
        // A match never splits a character: "e" is not inside "e" + accent.
        RangesCase{"e\u0301e", "e", CompareOptions::none, {{3, 4}}},
        RangesCase{
            "\U0001F1E9\U0001F1EA\U0001F1E9\U0001F1EA", "\U0001F1EA\U0001F1E9", CompareOptions::none, {}},
        RangesCase{"a1b22c333", "[0-9]+", CompareOptions::regularExpression, {{1, 2}, {3, 5}, {6, 9}}},
        // Empty matches of a pattern are skipped, and the walk ends.
        RangesCase{"baab", "a*", CompareOptions::regularExpression, {{1, 3}}},
        RangesCase{"xyz", "q*", CompareOptions::regularExpression, {}},
        RangesCase{"abc", "(", CompareOptions::regularExpression, {}}),
    [](const auto& info) {
        // Joins text, search and option name into the test's name.
        return testing_support::readableName(
            {info.param.text, info.param.search, optionsName(info.param.options)});
    });

// lastIndexOf gives the start of the last occurrence, 4 in "abcabc"; an empty search finds
// nothing.
TEST(TextSearch, IndexOfFindsTheFirstAndLastIndexOfTheLastOccurrence) {
    EXPECT_EQ(zel::indexOf("abcabc", "bc"), 1u);
    EXPECT_EQ(zel::lastIndexOf("abcabc", "bc"), 4u);
    EXPECT_EQ(zel::indexOf("abcabc", "BC"), std::nullopt);
    EXPECT_EQ(zel::indexOf("abcabc", "BC", CompareOptions::caseInsensitive), 1u);
    EXPECT_EQ(zel::lastIndexOf("abcabc", "BC"), std::nullopt);
    EXPECT_EQ(zel::indexOf("abc", ""), std::nullopt);
    EXPECT_EQ(zel::indexOf("\u00e9t\u00e9", "t"), 2u); // positions are UTF-8 offsets
}

// Anchored accepts a match only at the start, or at the end with backwards: "abcab" ends in "ab"
// at 3, while "abcabc" ends in "bc".
TEST(TextSearch, AnchoredMatchesOnlyAtTheEdge) {
    EXPECT_EQ(zel::indexOf("abcab", "ab", CompareOptions::anchored), 0u);
    EXPECT_EQ(zel::indexOf("cabab", "ab", CompareOptions::anchored), std::nullopt);
    EXPECT_EQ(zel::indexOf("abcab", "ab", CompareOptions::anchored | CompareOptions::backwards), 3u);
    EXPECT_EQ(zel::indexOf("abcabc", "ab", CompareOptions::anchored | CompareOptions::backwards),
              std::nullopt);
}

// The stretch 1-6 skips the "abc" at 0 and finds the one at 3; the stretch 1-5 cuts that one
// short, so nothing is found.
TEST(TextSearch, RangeSearchesWithinTheGivenStretch) {
    EXPECT_EQ(zel::range("abcabc", "abc", CompareOptions::none, PositionRange{1, 6}), (PositionRange{3, 6}));
    EXPECT_EQ(zel::range("abcabc", "abc", CompareOptions::none, PositionRange{1, 5}), std::nullopt);
}

// With backwards the last match of the pattern wins: "a2" at 2 rather than "a1" at 0.
TEST(TextSearch, RegularExpressionSearchHonoursCaseInsensitivity) {
    EXPECT_EQ(zel::indexOf("xxABC", "a.c", CompareOptions::regularExpression), std::nullopt);
    EXPECT_EQ(
        zel::indexOf("xxABC", "a.c", CompareOptions::regularExpression | CompareOptions::caseInsensitive),
        2u);
    EXPECT_EQ(zel::indexOf("a1a2", "a\\d", CompareOptions::regularExpression | CompareOptions::backwards),
              2u);
}

// Both spellings match whichever way round the accents are, and the pieces keep the text's own
// spelling.
TEST(TextSearch, DiacriticInsensitiveIgnoresAccents) {
    EXPECT_EQ(pieces("r\u00e9sum\u00e9 resume",
                     zel::ranges("r\u00e9sum\u00e9 resume", "resume", CompareOptions::diacriticInsensitive)),
              (std::vector<std::string>{"r\u00e9sum\u00e9", "resume"}));
}

// The emoji is two units and the space one, so the first "fern" starts at 3; then a space at 7, é
// as one unit at 8, a space at 9, and the second "fern" at 10.
TEST(TextSearch, Utf16RangesCountCodeUnits) {
    EXPECT_EQ(zel::utf16Ranges("\U0001F600 fern \u00e9 fern", "fern"),
              (std::vector<zel::Utf16Range>{{3, 4}, {10, 4}}));
    EXPECT_EQ(zel::utf16Ranges("aaaa", "aa"), (std::vector<zel::Utf16Range>{{0, 2}, {2, 2}}));
    EXPECT_TRUE(zel::utf16Ranges("fern", "").empty());
}

// A byte range and its expected UTF-16 start and length, or nullopt when it cannot be converted.
struct Utf16Case {
    const char* text;
    PositionRange range;
    std::optional<zel::Utf16Range> expected;
};

class NsRange : public testing::TestWithParam<Utf16Case> {};

TEST_P(NsRange, CountsUtf16CodeUnits) {
    EXPECT_EQ(zel::nsRange(GetParam().text, GetParam().range), GetParam().expected);
}

// The emoji is four bytes but two units, so bytes 4-6 become units 2 with length 2. A bound inside
// a character, past the end, or a reversed range gives nullopt.
INSTANTIATE_TEST_SUITE_P(
    Table, NsRange,
    testing::Values(Utf16Case{"abc", {1, 3}, zel::Utf16Range{1, 2}},
                    Utf16Case{"\U0001F600ab", {4, 6}, zel::Utf16Range{2, 2}}, // an emoji is two units
                    Utf16Case{"\u00e9ab", {2, 3}, zel::Utf16Range{1, 1}},     // é is one unit, two bytes
                    Utf16Case{"\U0001F600ab", {2, 6}, std::nullopt},          // inside the emoji
                    Utf16Case{"abc", {1, 9}, std::nullopt},                   // past the end
                    Utf16Case{"abc", {2, 1}, std::nullopt}, Utf16Case{"", {0, 0}, zel::Utf16Range{0, 0}}),
    [](const auto& info) {
        return testing_support::readableName({info.param.text, std::to_string(info.param.range.lowerBound),
                                              std::to_string(info.param.range.upperBound)});
    });

} // namespace
