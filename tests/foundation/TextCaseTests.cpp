#include "platform/foundation/text/TextCase.h"

#include <gtest/gtest.h>

using namespace foundation;
using namespace std::string_literals;

TEST(TextCase, CapitalisesTheFirstCharacterOfEachWordAndLowersTheRest) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"overdue", "Overdue"},
        {"OVERDUE", "Overdue"},
        {"hELLO wORLD", "Hello World"},
        {"élan vital", "Élan Vital"},
        // A title-case letter of its own, not the upper-case "Ǆ".
        {"ǆemal ǄEMAL", "ǅemal ǅemal"},
        // Full mappings that take more than one character.
        {"straße ßig ﬁsh", "Straße Ssig Fish"},
        // Separators stay as they are, each starting a new word.
        {"one\ttwo\nthree\r\nfour  five", "One\tTwo\nThree\r\nFour  Five"},
        {"  leading and trailing  ", "  Leading And Trailing  "},
        {"no\u00a0break\u2028line", "No\u00a0Break\u2028Line"},
        // Punctuation belongs to its word.
        {"don't stop", "Don't Stop"},
        {"sea-green", "Sea-green"},
        {"(quoted) 3rd", "(quoted) 3rd"},
        // Sigma lowers to its final form at the end of a word only.
        {"ΟΔΥΣΣΕΥΣ ΣΟΦΟΣ", "Οδυσσευς Σοφος"},
        {"ᾳδω", "ᾼδω"},
        {"", ""},
        {"a\0B c"s, "A\0b C"s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(capitalized(c.text), c.expected) << c.text;
}

TEST(TextCase, TextThatIsNotUtf8ComesBackUnchanged) {
    const std::string invalid[] = {"\xff\xfe hello", "abc \xc3", "\xed\xa0\x80 surrogate",
                                   "\xc0\xaf overlong"};
    for (const auto& text : invalid)
        EXPECT_EQ(capitalized(text), text);
}
