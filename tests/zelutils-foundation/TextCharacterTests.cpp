/*
 * Table-driven tests of the character-class predicates, removal of non-alphanumeric runs,
 * substrings, character counting and capitalizing. Each parameterized suite names its instances
 * from the inputs through readableName, so failures point at their row. The rows show the classes
 * are Unicode-aware unless ASCII is asked for. Substrings and counts work in user-perceived
 * characters, so accents, flags and joined emoji count as one.
 */
#include "testing/CaseNames.h"
#include "zelutils/foundation/text/CharacterClasses.h"
#include "zelutils/foundation/text/StringRegex.h"
#include "zelutils/foundation/text/Substrings.h"

#include <gtest/gtest.h>

namespace {

// Expected result of each predicate for one text, in the column order the table's header comment
// gives.
struct ClassCase {
    const char* text;
    bool alphanumeric;
    bool asciiAlphanumeric;
    bool onlyAlphabetic;
    bool special;
    bool whiteSpace;
};

class CharacterClasses : public testing::TestWithParam<ClassCase> {};

TEST_P(CharacterClasses, ClassifyTheWholeText) {
    const auto& c = GetParam();
    EXPECT_EQ(zel::isAlphanumeric(c.text), c.alphanumeric);
    // Passing false gives the same result as the default, so the default check is the Unicode one.
    EXPECT_EQ(zel::isAlphanumeric(c.text, false), c.alphanumeric);
    // Passing true limits letters and digits to ASCII, so "Café1" fails.
    EXPECT_EQ(zel::isAlphanumeric(c.text, true), c.asciiAlphanumeric);
    EXPECT_EQ(zel::hasOnlyAlphabetic(c.text), c.onlyAlphabetic);
    EXPECT_EQ(zel::containsSpecialCharacter(c.text), c.special);
    EXPECT_EQ(zel::containsWhiteSpace(c.text), c.whiteSpace);
}

// Alphanumeric and special are not opposites. Anything outside ASCII letters and digits counts as
// special, so "Café1" and the Cyrillic row are both. The empty text answers false everywhere, and
// the invalid byte 0xff is special but not alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacterClasses,
    testing::Values(
        //        text                 alnum  ascii  alpha  special space
        ClassCase{"", false, false, false, false, false}, ClassCase{"abc", true, true, true, false, false},
        ClassCase{"abc123", true, true, false, false, false},
        ClassCase{"abc_123", false, false, false, true, false},
        ClassCase{"Caf\u00e91", true, false, false, true, false},
        ClassCase{"Cafe\u03011", true, false, false, true, false}, // combining accent: a mark
        ClassCase{"\u0416\u0436\u0661", true, false, false, true,
                  false}, // Cyrillic letters, Arabic-Indic digit
        ClassCase{"ab cd", false, false, false, true, true}, ClassCase{" ", false, false, false, true, true},
        ClassCase{"a\tb", false, false, false, true, true},
        ClassCase{"a\u00a0b", false, false, false, true, true}, // no-break space
        ClassCase{"a\u2028b", false, false, false, true, true}, // line separator
        ClassCase{"a\nb", false, false, false, true, true},
        // "." stops at line breaks, so a text whose special characters cannot be
        // spanned by one match does not match as a whole.
        ClassCase{"_\n\n", false, false, false, false, true},
        ClassCase{"\xff", false, false, false, true, false}),
    [](const auto& info) { return testing_support::readableName({info.param.text}); });

struct RemovalCase {
    const char* text;
    const char* expected;
};

class RemoveNonAlphanumeric : public testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveNonAlphanumeric, RemovesRunsThatASpaceEnds) {
    EXPECT_EQ(zel::removeNonAlphanumericCharacters(GetParam().text), GetParam().expected);
}

// In "Hello, World!" the comma and its closing space are removed, while the final "!" stays
// because no space follows it.
INSTANTIATE_TEST_SUITE_P(Table, RemoveNonAlphanumeric,
                         testing::Values(RemovalCase{"Hello, World!", "HelloWorld!"},
                                         RemovalCase{"one two", "one two"}, // a lone space stays
                                         RemovalCase{"one  two", "onetwo"}, // the run and its closing space
                                         RemovalCase{"end!", "end!"},       // no space after it
                                         RemovalCase{"a -- b", "ab"}, // the run " --" and its closing space
                                         RemovalCase{"caf\u00e9 ok", "cafok"}, // é is outside A-Za-z
                                         RemovalCase{"", ""}),
                         [](const auto& info) { return testing_support::readableName({info.param.text}); });

struct SubstringCase {
    const char* text;
    std::ptrdiff_t from;
    std::ptrdiff_t to;
    const char* expected;
};

class SubString : public testing::TestWithParam<SubstringCase> {};

TEST_P(SubString, CountsUserPerceivedCharacters) {
    const auto& c = GetParam();
    EXPECT_EQ(zel::subString(c.text, c.from, c.to), c.expected);
}

// Indexes count user-perceived characters. Three people joined by zero-width joiners form one
// character, so "x" sits at index 1. A negative start is clamped to 0, an end past the text to its
// length, and a start after the end gives "".
INSTANTIATE_TEST_SUITE_P(
    Table, SubString,
    testing::Values(SubstringCase{"hello", 1, 3, "el"}, SubstringCase{"hello", 2, 2, ""},
                    SubstringCase{"cafe\u0301s", 3, 4, "e\u0301"}, // one character with its accent
                    SubstringCase{"a\U0001F1E9\U0001F1EAb", 1, 2,
                                  "\U0001F1E9\U0001F1EA"}, // a flag is one character
                    SubstringCase{"a\U0001F1E9\U0001F1EAb", 2, 3, "b"},
                    SubstringCase{"\U0001F468\u200D\U0001F469\u200D\U0001F467x", 1, 2, "x"}, // family emoji
                    // Outside the limits: clamped to the text.
                    SubstringCase{"hello", -3, 2, "he"}, SubstringCase{"hello", 3, 99, "lo"},
                    SubstringCase{"hello", 4, 1, ""}, SubstringCase{"", 0, 1, ""}),
    [](const auto& info) {
        // from and to are part of the name because the same text appears in several rows.
        return testing_support::readableName(
            {info.param.text, std::to_string(info.param.from), std::to_string(info.param.to)});
    });

TEST(Substrings, CharacterCountCountsClusters) {
    // The e with its accent, the two-symbol flag and "\r\n" each count as one character, giving 3.
    EXPECT_EQ(zel::characterCount("e\u0301\U0001F1E9\U0001F1EA\r\n"), 3u);
    EXPECT_EQ(zel::characterCount(""), 0u);
}

TEST(Substrings, CapitalizingChangesOnlyTheFirstCharacter) {
    // Only the first character changes, and the rest keep their case ("hELLO" becomes "HELLO"). A
    // precomposed é becomes É, a decomposed one keeps its accent, and a leading digit leaves the
    // text unchanged.
    EXPECT_EQ(zel::capitalizingFirstLetter("hello World"), "Hello World");
    EXPECT_EQ(zel::capitalizingFirstLetter("hELLO"), "HELLO");
    EXPECT_EQ(zel::capitalizingFirstLetter(""), "");
    EXPECT_EQ(zel::capitalizingFirstLetter("\u00e9t\u00e9"), "\u00c9t\u00e9");
    EXPECT_EQ(zel::capitalizingFirstLetter("e\u0301te"), "E\u0301te");
    EXPECT_EQ(zel::capitalizingFirstLetter("1abc"), "1abc");
}

TEST(Substrings, EmptyStringIsEmpty) {
    EXPECT_TRUE(zel::String::emptyString().empty());
}

} // namespace
