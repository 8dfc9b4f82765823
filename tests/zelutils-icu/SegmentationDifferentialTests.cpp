// The ASCII shortcut against ICU's rules throughout, on random texts that mix
// ASCII with what joins it: every operation that walks characters must give
// the same answer both ways, under every comparison option and locale.
#include "CharacterBoundaries.h"
#include "testing/TextGenerator.h"
#include "zelutils/foundation/icu/SegmentedOperations.h"
#include "zelutils/foundation/icu/TextSearcher.h"

#include <gtest/gtest.h>

namespace {

using zel::CompareOptions;
using zel::Position;
using zel::PositionRange;
using zel::detail::CharacterRuns;
using zel::detail::Segmentation;

// Short names for the two ways of finding characters that every check below compares.
constexpr auto shortcut = Segmentation::asciiShortcut;
constexpr auto throughout = Segmentation::icuThroughout;

const CompareOptions optionSets[] = {
    CompareOptions::none,
    CompareOptions::caseInsensitive,
    CompareOptions::literal,
    CompareOptions::diacriticInsensitive,
    CompareOptions::caseInsensitive | CompareOptions::diacriticInsensitive,
    CompareOptions::caseInsensitive | CompareOptions::literal,
    CompareOptions::literal | CompareOptions::diacriticInsensitive,
    CompareOptions::backwards,
    CompareOptions::anchored,
    CompareOptions::backwards | CompareOptions::anchored | CompareOptions::caseInsensitive,
};

// No locale, plus Turkish and Lithuanian, whose case rules differ from the default.
const std::optional<std::string> locales[] = {std::nullopt, "tr", "lt"};

// The search text: often a piece of the text itself, so that matches fall
// on the seams between ASCII and the rest.
std::string searchFor(const std::string& text, testing_support::TextGenerator& generator,
                      std::mt19937& random) {
    // Empty text would make the modulo below divide by zero, so it always gets freshly generated
    // search text; other texts get it one time in three.
    if (text.empty() || random() % 3 == 0)
        return generator.next(3);
    // The cut is made in bytes and may split a multi-byte character, so partial sequences are
    // compared too. substr stops at the end of the text, giving 1 to 6 bytes.
    const std::size_t start = random() % text.size();
    return text.substr(start, 1 + random() % 6);
}

// Fixed seeds make every run use the same 4000 texts.
TEST(SegmentationDifferential, CharactersAreTheSameBothWays) {
    testing_support::TextGenerator generator(7411);
    for (int round = 0; round < 4000; ++round) {
        const std::string text = generator.next(16);
        SCOPED_TRACE(testing::PrintToString(text));
        const CharacterRuns fast(text, shortcut);
        const CharacterRuns reference(text, throughout);
        ASSERT_EQ(characterBoundaries(text, shortcut), characterBoundaries(text, throughout));
        // The loop runs up to and including characterCount(), so the end offset is compared too.
        for (std::size_t character = 0; character <= reference.characterCount(); ++character)
            ASSERT_EQ(fast.utf16Offset(character), reference.utf16Offset(character));
        // Offsets run one past text.size(), so lookups beyond the text must also agree.
        for (Position offset = 0; offset <= text.size() + 1; ++offset) {
            ASSERT_EQ(fast.characterAtOrAfter(offset), reference.characterAtOrAfter(offset));
            ASSERT_EQ(fast.characterAtOrBefore(offset), reference.characterAtOrBefore(offset));
            ASSERT_EQ(fast.codePointAtOrAfter(offset), reference.codePointAtOrAfter(offset));
        }
        // Signed, so the ranges below can go out of bounds. For empty text {1, count - 1} becomes
        // {1, -1}, and {count / 2, count + 3} always runs past the end.
        const auto count = std::ptrdiff_t(reference.characterCount());
        for (const auto& [from, to] :
             {std::pair{std::ptrdiff_t(0), count}, {1, count - 1}, {count / 2, count + 3}})
            ASSERT_EQ(zel::detail::subString(text, from, to, shortcut),
                      zel::detail::subString(text, from, to, throughout));
        // Widths include -1 and widths narrower than many characters.
        for (const int width : {-1, 1, 3, 7, 40})
            ASSERT_EQ(zel::detail::multiLinedLatexExplanation(text, width, shortcut),
                      zel::detail::multiLinedLatexExplanation(text, width, throughout));
    }
}

TEST(SegmentationDifferential, SearchesFindTheSameBothWays) {
    testing_support::TextGenerator generator(2718);
    std::mt19937 random(31);
    // Each round tries every option set with every locale, so one text gives 30 combinations.
    for (int round = 0; round < 1500; ++round) {
        const std::string text = generator.next(16);
        const std::string search = searchFor(text, generator, random);
        SCOPED_TRACE(testing::PrintToString(text) + " / " + testing::PrintToString(search));
        for (const auto options : optionSets) {
            for (const auto& locale : locales) {
                ASSERT_EQ(zel::detail::ranges(text, search, options, locale, shortcut),
                          zel::detail::ranges(text, search, options, locale, throughout));
                ASSERT_EQ(zel::detail::utf16Ranges(text, search, options, locale, shortcut),
                          zel::detail::utf16Ranges(text, search, options, locale, throughout));
                for (int bounds = 0; bounds < 4; ++bounds) {
                    // The lower bound goes up to text.size() + 1 and the length up to text.size()
                    // + 1, so many ranges reach beyond the text.
                    const Position lower = random() % (text.size() + 2);
                    const PositionRange within{lower, lower + random() % (text.size() + 2)};
                    ASSERT_EQ(zel::detail::range(text, search, options, within, locale, shortcut),
                              zel::detail::range(text, search, options, within, locale, throughout));
                }
            }
        }
    }
}

// Turkish folds "I" to a dotless i, so the ASCII keys come from ICU, not
// from ASCII's own case.
TEST(SegmentationDifferential, LocaleFoldsAsciiLettersTheSameBothWays) {
    for (const auto segmentation : {shortcut, throughout}) {
        EXPECT_EQ(zel::detail::ranges("DIVE dive d\u0131ve", "dive", CompareOptions::caseInsensitive, "tr",
                                      segmentation),
                  (std::vector<PositionRange>{{5, 9}}));
        // Without a locale, "DIVE" folds to "dive" and matches, but the dotless ı still does not.
        EXPECT_EQ(zel::detail::ranges("DIVE dive d\u0131ve", "dive", CompareOptions::caseInsensitive,
                                      std::nullopt, segmentation),
                  (std::vector<PositionRange>{{0, 4}, {5, 9}}));
    }
}

} // namespace

// Long texts are read in pieces. Texts whose first piece would end inside
// something that straddles its end: CR LF, a combining mark or a joiner after
// an ASCII byte, a flag, other characters, an occurrence of the searched
// text, and a match whose key is far shorter than its bytes (a line break
// and marks that fold away), longer than the stretch first read beyond the
// piece.
struct Straddler {
    // Placed so that it straddles the end of the first piece.
    std::string text;
    // What the search checks look for in the text built around the straddler.
    std::string search;
};

// The last entry puts 300 two-byte combining accents, 600 bytes, between the line feed and "cd".
const Straddler straddlers[] = {
    {"\r\n", "\r\n"},
    {"e\u0301", "e"},
    {"a\u0301\u0302", "a"},
    {"\U0001F1E9\U0001F1EA", "\U0001F1EA"},
    {"\U0001F469\u200D\U0001F331", "\U0001F331"},
    {"x\u200D", "x"},
    {"\u00e9\u00e9\u00e9\u00e9", "\u00e9"},
    {"\r\r\n\n", "\n"},
    {"fern", "fern"},
    {"fe\u0301rn", "fern"},
    {"x\n" +
         [] {
             std::string marks;
             for (int index = 0; index < 300; ++index)
                 marks += "\u0301";
             return marks;
         }() +
         "cd",
     "x\ncd"},
};

// Builds one text for each shift from 0 to the straddler's size + 1: filler prose of exactly
// textPieceBytes - shift bytes, then the straddler, then " fern x cd". For "\r\n", shift 1 leaves
// the CR as the last byte of the piece and the LF as the first byte after it.
std::vector<std::string> textsAcrossAPieceEnd(const Straddler& straddler) {
    const std::size_t piece = zel::detail::textPieceBytes;
    std::vector<std::string> texts;
    for (std::size_t shift = 0; shift <= straddler.text.size() + 1; ++shift) {
        // The straddler begins `shift` bytes before where the first piece
        // would end; prose around it holds the searched text too.
        std::string text;
        while (text.size() < piece - shift)
            text += "fern ab x cd ";
        // The cut may end mid-word; what matters is that the straddler starts exactly `shift`
        // bytes before the piece end.
        text.resize(piece - shift);
        text += straddler.text;
        text += " fern x cd";
        texts.push_back(std::move(text));
    }
    return texts;
}

TEST(SegmentationDifferential, PiecesOfALongTextReadAsTheWholeText) {
    for (const auto& straddler : straddlers) {
        for (const auto& text : textsAcrossAPieceEnd(straddler)) {
            // The trace shows how far past the piece end the text reaches: straddler size + 10 -
            // shift, since the tail is 10 bytes.
            SCOPED_TRACE(testing::PrintToString(straddler.text) + " at " +
                         std::to_string(text.size() - zel::detail::textPieceBytes));
            ASSERT_EQ(zel::detail::characterCount(text, shortcut),
                      zel::detail::characterCount(text, throughout));
            ASSERT_EQ(zel::detail::multiLinedLatexExplanation(text, 7, shortcut),
                      zel::detail::multiLinedLatexExplanation(text, 7, throughout));
            for (const auto options : {CompareOptions::none, CompareOptions::diacriticInsensitive})
                ASSERT_EQ(zel::detail::ranges(text, straddler.search, options, std::nullopt, shortcut),
                          zel::detail::ranges(text, straddler.search, options, std::nullopt, throughout));
            ASSERT_EQ(zel::detail::utf16Ranges(text, straddler.search, CompareOptions::none, std::nullopt,
                                               shortcut),
                      zel::detail::utf16Ranges(text, straddler.search, CompareOptions::none, std::nullopt,
                                               throughout));
        }
    }
}

// Fixed seeds build at least three pieces of random text, so the seams between later pieces are
// crossed too.
TEST(SegmentationDifferential, PiecesOfRandomLongTextsReadAsTheWholeText) {
    testing_support::TextGenerator generator(9001);
    std::mt19937 random(77);
    std::string text;
    while (text.size() < 3 * zel::detail::textPieceBytes)
        text += generator.next(16);
    EXPECT_EQ(zel::detail::characterCount(text, shortcut), zel::detail::characterCount(text, throughout));
    EXPECT_EQ(zel::detail::multiLinedLatexExplanation(text, 12, shortcut),
              zel::detail::multiLinedLatexExplanation(text, 12, throughout));
    // An empty search finds nothing; this is checked under the shortcut only.
    EXPECT_TRUE(zel::detail::ranges(text, "", CompareOptions::none, std::nullopt, shortcut).empty());
    for (int round = 0; round < 6; ++round) {
        const std::string search = searchFor(text, generator, random);
        SCOPED_TRACE(testing::PrintToString(search));
        EXPECT_EQ(
            zel::detail::utf16Ranges(text, search, CompareOptions::caseInsensitive, std::nullopt, shortcut),
            zel::detail::utf16Ranges(text, search, CompareOptions::caseInsensitive, std::nullopt,
                                     throughout));
    }
}
