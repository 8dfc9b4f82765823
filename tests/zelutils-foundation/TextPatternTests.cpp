#include "testing/CaseNames.h"
#include "zelutils/foundation/text/LatexExplanation.h"
#include "zelutils/foundation/text/StringRegex.h"

#include <gtest/gtest.h>

namespace {

using Matches = std::vector<std::vector<std::string>>;

struct MatchCase {
    const char* text;
    const char* pattern;
    Matches expected;
};

class Match : public testing::TestWithParam<MatchCase> {};

TEST_P(Match, ListsEachMatchWithItsGroups) {
    EXPECT_EQ(zel::match(GetParam().text, GetParam().pattern), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Match,
    testing::Values(MatchCase{"ab", "(a)|(b)", {{"a", "a", ""}, {"b", "", "b"}}},
                    MatchCase{"w=3, h=14", "(\\w)=(\\d+)", {{"w=3", "w", "3"}, {"h=14", "h", "14"}}},
                    MatchCase{"\U0001F600x\u00e9y", "(.)(y)", {{"\u00e9y", "\u00e9", "y"}}},
                    MatchCase{"abc", "z", {}},
                    MatchCase{"abc", "(unclosed", {}}, // an invalid pattern gives nothing
                    MatchCase{"", "x*", {{""}}}),
    [](const auto& info) {
        return testing_support::readableName({info.param.text, info.param.pattern});
    });

struct LatexCase {
    const char* text;
    int charCount;
    const char* expected;
};

class LatexExplanation : public testing::TestWithParam<LatexCase> {};

TEST_P(LatexExplanation, BreaksFullPiecesAtTheirLastSpace) {
    EXPECT_EQ(zel::multiLinedLatexExplanation(GetParam().text, GetParam().charCount), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LatexExplanation,
    testing::Values(LatexCase{"one two three four", 10, "one\\text two\\\\three\\text four"},
                    // Shorter than a piece: only the spaces are replaced.
                    LatexCase{"a b", 10, "a\\text b"},
                    // A piece without a space stays unbroken.
                    LatexCase{"abcdefghijkl mn", 5, "abcdefghijkl\\\\mn"},
                    // A multiple of the count: the last piece is empty, the last full one still breaks.
                    LatexCase{"ab cd ef g", 5, "ab\\\\cd\\text ef\\\\g"},
                    // An author's "&& " inside a full piece becomes a break too.
                    LatexCase{"x&& yz w", 8, "x\\\\yz\\\\w"},
                    // Characters, not bytes: the accented letters count once each.
                    LatexCase{"\u00e9\u00e9 \u00e9\u00e9 \u00e9", 4,
                              "\u00e9\u00e9\\\\\u00e9\u00e9\\text \u00e9"},
                    // Outside the limits the text is one piece.
                    LatexCase{"a b c", 0, "a\\text b\\text c"}, LatexCase{"a b c", -4, "a\\text b\\text c"},
                    LatexCase{"", 3, ""}),
    [](const auto& info) {
        return testing_support::readableName({info.param.text, std::to_string(info.param.charCount)});
    });

} // namespace
