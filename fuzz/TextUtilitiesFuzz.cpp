// The text utilities of the interface library on any UTF-8 (or not) text and
// search text: characters, ranges, comparison, patterns, highlighting.
#include "FuzzInput.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "zelutils/foundation/attributed/AttributedTextBuilders.h"
#include "zelutils/foundation/attributed/Highlight.h"
#include "zelutils/foundation/text/CharacterClasses.h"
#include "zelutils/foundation/text/LatexExplanation.h"
#include "zelutils/foundation/text/StringCompare.h"
#include "zelutils/foundation/text/StringRegex.h"
#include "zelutils/foundation/text/StringSearch.h"
#include "zelutils/foundation/text/Substrings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input becomes the text and the search text; no result is checked, so only crashes and
    // hangs count.
    const auto parts = fuzzing::splitInput(data, size, 2);
    const std::string& text = parts[0];
    const std::string& search = parts[1];
    const auto count = std::ptrdiff_t(zel::characterCount(text));
    // Start -1 and count + 2 reach outside the text's characters, exercising the bounds handling;
    // the second call stays inside, e.g. 2 and 4 for 4 characters.
    zel::subString(text, -1, count + 2);
    zel::subString(text, count / 2, count);
    // With regularExpression the search text is taken as a pattern, so malformed patterns reach
    // the search too.
    for (auto options : {zel::CompareOptions::none, zel::CompareOptions::caseInsensitive,
                         zel::CompareOptions::backwards, zel::CompareOptions::regularExpression,
                         zel::CompareOptions::diacriticInsensitive | zel::CompareOptions::caseInsensitive}) {
        // Each range found is converted back against the same text it came from.
        for (const auto& range : zel::ranges(text, search, options))
            zel::nsRange(text, range);
        zel::indexOf(text, search, options);
    }
    // The search text doubles as the second operand of both comparisons and as the pattern of
    // match.
    zel::versionCompare(text, search);
    zel::compare(text, search, zel::CompareOptions::numeric);
    zel::containsWhiteSpace(text);
    zel::isAlphanumeric(text, true);
    zel::hasOnlyAlphabetic(text);
    zel::containsSpecialCharacter(text);
    zel::capitalizingFirstLetter(text);
    zel::removeNonAlphanumericCharacters(text);
    zel::match(text, search);
    zel::multiLinedLatexExplanation(text, 12);
    // The attributed string carries the same text, so highlighting and underlining search ranges
    // over possibly invalid UTF-8.
    graphics::AttributedString attributed(text);
    zel::highlight(attributed, search, graphics::Font::systemFont(12), graphics::Color::red());
    zel::underlinedPart(attributed, search, graphics::Font::systemFont(12));
    return 0;
}
