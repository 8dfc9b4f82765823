/*
 * Runs 3000 generated strings from a fixed seed through the text, search, regex, LaTeX and
 * highlighting helpers, and checks that nothing steps outside the text. Each round takes a text
 * and a search string of at most six bytes. Characters must tile the text again. Search ranges
 * must be ordered, disjoint, in bounds and convertible to UTF-16. Highlighting must leave the
 * characters unchanged. The many calls without an assertion only have to return.
 */
#include "testing/TextGenerator.h"
#include "zelutils/foundation/attributed/AttributedTextBuilders.h"
#include "zelutils/foundation/attributed/Highlight.h"
#include "zelutils/foundation/text/CharacterClasses.h"
#include "zelutils/foundation/text/LatexExplanation.h"
#include "zelutils/foundation/text/StringCompare.h"
#include "zelutils/foundation/text/StringRegex.h"
#include "zelutils/foundation/text/StringSearch.h"
#include "zelutils/foundation/text/Substrings.h"

#include <gtest/gtest.h>

namespace {

using zel::CompareOptions;

TEST(TextFuzz, OperationsStayWithinTheTextOnArbitraryBytes) {
    testing_support::TextGenerator generator(20241231);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = generator.next();
        const std::string search = generator.next().substr(0, 6);
        // On a failure, prints the text and the search string, so the failing round can be seen.
        SCOPED_TRACE(testing::PrintToString(text) + " / " + testing::PrintToString(search));

        // characterCount and subString work in characters, so joining every one-character piece
        // must give back the exact bytes.
        const auto count = std::ptrdiff_t(zel::characterCount(text));
        std::string rebuilt;
        for (std::ptrdiff_t index = 0; index < count; ++index)
            rebuilt += zel::subString(text, index, index + 1);
        ASSERT_EQ(rebuilt, text); // characters tile the text, invalid bytes included
        // Indices before the start and past the end must not break the call; the result is
        // ignored.
        zel::subString(text, -1, count + 2);

        for (const auto options :
             {CompareOptions::none, CompareOptions::literal, CompareOptions::caseInsensitive,
              CompareOptions::backwards, CompareOptions::regularExpression,
              CompareOptions::diacriticInsensitive | CompareOptions::caseInsensitive}) {
            // Holds the previous upper bound; each range must start at or after it, so the ranges
            // come sorted and never overlap.
            std::size_t end = 0;
            for (const auto& range : zel::ranges(text, search, options)) {
                ASSERT_LE(range.lowerBound, range.upperBound);
                ASSERT_LE(range.upperBound, text.size());
                ASSERT_GE(range.lowerBound, end);
                // nsRange gives nullopt for a bound inside a character, so this also checks that
                // every match lies on character boundaries.
                ASSERT_TRUE(zel::nsRange(text, range));
                end = range.upperBound;
            }
            if (const auto index = zel::indexOf(text, search, options)) {
                ASSERT_LE(*index, text.size());
            }
        }
        // Tries every start offset up to one past the end, including offsets inside characters;
        // each call only has to return.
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
        // A fixed pattern whose groups may not take part in a match, including \X for a whole
        // grapheme cluster.
        zel::match(text, "(.)(\\X)?|(\\s)");
        // Negative and zero widths are included along with small positive ones.
        for (const int width : {-1, 0, 1, 3, 7})
            zel::multiLinedLatexExplanation(text, width);

        graphics::AttributedString attributed(text);
        zel::highlight(attributed, search, graphics::Font::systemFont(12), graphics::Color::red());
        // Highlighting may only add attributes; the characters must equal those of a fresh copy.
        ASSERT_EQ(attributed.string(), graphics::AttributedString(text).string());
        zel::underlinedPart(attributed, search, graphics::Font::systemFont(12));
    }
}

} // namespace
