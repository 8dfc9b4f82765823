#include "zelutils/foundation/attributed/AttributedTextBuilders.h"
#include "zelutils/foundation/attributed/Highlight.h"
#include "zelutils/foundation/text/CharacterClasses.h"
#include "zelutils/foundation/text/LatexExplanation.h"
#include "zelutils/foundation/text/StringCompare.h"
#include "zelutils/foundation/text/StringRegex.h"
#include "zelutils/foundation/text/StringSearch.h"
#include "zelutils/foundation/text/Substrings.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using zel::CompareOptions;

// Random texts that favour what breaks text code: combining marks, flags and
// joined emoji, CR LF, invalid bytes, truncated sequences, encoded surrogates.
class TextGenerator {
public:
    explicit TextGenerator(std::uint32_t seed)
        : m_random(seed) {}

    std::string next() {
        std::string text;
        const int pieces = pick(0, 12);
        for (int index = 0; index < pieces; ++index)
            text += piece();
        return text;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::string piece() {
        static const char* const fragments[] = {"a",
                                                "aa",
                                                " ",
                                                "&& ",
                                                ".",
                                                "1",
                                                "10",
                                                "\u00e9",
                                                "e\u0301",
                                                "\u0301",
                                                "\r\n",
                                                "\n",
                                                "\t",
                                                "\U0001F1E9\U0001F1EA",
                                                "\U0001F468\u200D\U0001F469",
                                                "\u200D",
                                                "\u0915\u094D\u0937",
                                                "\uFFFD",
                                                "\U0001F600",
                                                "[",
                                                "(",
                                                "\\",
                                                "*",
                                                "\xff",
                                                "\xc3",
                                                "\xe2\x82",
                                                "\xed\xa0\x80",
                                                "\xf4\x90\x80\x80",
                                                "\xc0\xaf",
                                                "\x00",
                                                "\u00df",
                                                "\u0130",
                                                "\u2028"};
        if (pick(0, 5) == 0) {
            std::string bytes;
            for (int count = pick(1, 4); count > 0; --count)
                bytes += char(pick(0, 255));
            return bytes;
        }
        const auto index = std::size_t(pick(0, int(std::size(fragments)) - 1));
        return index == 29 ? std::string(1, '\0') : std::string(fragments[index]);
    }

    std::mt19937 m_random;
};

TEST(TextFuzz, OperationsStayWithinTheTextOnArbitraryBytes) {
    TextGenerator generator(20241231);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = generator.next();
        const std::string search = generator.next().substr(0, 6);
        SCOPED_TRACE(testing::PrintToString(text) + " / " + testing::PrintToString(search));

        const auto count = std::ptrdiff_t(zel::characterCount(text));
        std::string rebuilt;
        for (std::ptrdiff_t index = 0; index < count; ++index)
            rebuilt += zel::subString(text, index, index + 1);
        ASSERT_EQ(rebuilt, text); // characters tile the text, invalid bytes included
        zel::subString(text, -1, count + 2);

        for (const auto options :
             {CompareOptions::none, CompareOptions::literal, CompareOptions::caseInsensitive,
              CompareOptions::backwards, CompareOptions::regularExpression,
              CompareOptions::diacriticInsensitive | CompareOptions::caseInsensitive}) {
            std::size_t end = 0;
            for (const auto& range : zel::ranges(text, search, options)) {
                ASSERT_LE(range.lowerBound, range.upperBound);
                ASSERT_LE(range.upperBound, text.size());
                ASSERT_GE(range.lowerBound, end);
                ASSERT_TRUE(zel::nsRange(text, range));
                end = range.upperBound;
            }
            if (const auto index = zel::indexOf(text, search, options)) {
                ASSERT_LE(*index, text.size());
            }
        }
        for (std::size_t offset = 0; offset <= text.size() + 1; ++offset)
            zel::nsRange(text, {offset, text.size()});

        zel::versionCompare(text, search);
        zel::compare(text, search, CompareOptions::numeric);
        zel::containsWhiteSpace(text);
        zel::isAlphanumeric(text);
        zel::isAlphanumeric(text, true);
        zel::hasOnlyAlphabetic(text);
        zel::containsSpecialCharacter(text);
        zel::capitalizingFirstLetter(text);
        zel::removeNonAlphanumericCharacters(text);
        zel::match(text, search);
        zel::match(text, "(.)(\\X)?|(\\s)");
        for (const int width : {-1, 0, 1, 3, 7})
            zel::multiLinedLatexExplanation(text, width);

        graphics::AttributedString attributed(text);
        zel::highlight(attributed, search, graphics::Font::systemFont(12), graphics::Color::red());
        ASSERT_EQ(attributed.string(), graphics::AttributedString(text).string());
        zel::underlinedPart(attributed, search, graphics::Font::systemFont(12));
    }
}

} // namespace
