/*
 * Tests the attributed-text helpers that append styled text, underline, set line spacing and
 * highlight words, all checked through the attributes and runs of graphics::AttributedString.
 * Positions and ranges count UTF-16 units, so the cases with emoji, flags, joined sequences and
 * combining accents check offsets where one visible character takes two or more units. The helpers
 * that change a text in place return that same object so calls can be chained, which several tests
 * check by address.
 */
#include "testing/CaseNames.h"
#include "zelutils/foundation/attributed/AttributedTextBuilders.h"
#include "zelutils/foundation/attributed/Highlight.h"

#include <gtest/gtest.h>

namespace {

using graphics::AttributedString;
using graphics::Color;
using graphics::Font;
using graphics::ParagraphStyle;
using graphics::TextAttributes;
using graphics::TextRange;
using graphics::UnderlineStyle;

// Shared 14-point fonts; bold differs from body, so a run's font shows which call styled it.
const Font body = Font::systemFont(14);
const Font bold = Font::boldSystemFont(14);

// The runs as (range, attributes), the text's whole styling.
std::vector<AttributedString::Run> runsOf(const AttributedString& text) {
    return text.runs();
}

TEST(AttributedTextBuilders, AppendTextSetsOnlyWhatIsGiven) {
    AttributedString text;
    // Only a font is given, so no colour and no paragraph style are set on "Water ".
    AttributedString& returned = zel::appendText(text, "Water ", body);
    EXPECT_EQ(&returned, &text);
    // The inner call returns text, so the outer call appends to the same string. Passing
    // std::nullopt for the colour leaves the foreground unset while a paragraph style is still
    // applied.
    zel::appendText(zel::appendText(text, "the ", body, Color::red()), "Fern", bold, std::nullopt,
                    ParagraphStyle{.lineSpacing = 3});
    EXPECT_EQ(text.string(), "Water the Fern");
    EXPECT_EQ(text.attributes(0), (TextAttributes{.font = body}));
    // Index 6 is the "t" of "the ", the start of the second append.
    EXPECT_EQ(text.attributes(6), (TextAttributes{.font = body, .foregroundColor = Color::red()}));
    EXPECT_EQ(text.attributes(10),
              (TextAttributes{.font = bold, .paragraphStyle = ParagraphStyle{.lineSpacing = 3}}));
}

TEST(AttributedTextBuilders, AppendingTheEmptyTextChangesNothing) {
    AttributedString text("abc", {.font = body});
    const AttributedString before = text;
    EXPECT_EQ(&zel::appendText(text, "", bold, Color::red()), &text);
    EXPECT_EQ(text, before);
}

TEST(AttributedTextBuilders, UnderlinedAppendsASingleUnderline) {
    AttributedString text("Read ", {.font = body});
    zel::underlined(zel::underlined(text, "terms", bold, Color::blue()), "!", body);
    EXPECT_EQ(text.attributes(0), (TextAttributes{.font = body}));
    EXPECT_EQ(text.attributes(5),
              (TextAttributes{
                  .font = bold, .foregroundColor = Color::blue(), .underlineStyle = UnderlineStyle::single}));
    // "Read " covers 0–4 and "terms" 5–9, so index 10 is "!"; it is underlined without a colour.
    EXPECT_EQ(text.attributes(10), (TextAttributes{.font = body, .underlineStyle = UnderlineStyle::single}));
}

TEST(AttributedTextBuilders, UnderlinedPartMakesANewPlainTextWithOneUnderline) {
    const AttributedString text("\U0001F331 see terms, terms",
                                {.font = body, .foregroundColor = Color::red()});
    const AttributedString result = zel::underlinedPart(text, "terms", bold, Color::blue());
    EXPECT_EQ(result.string(), text.string());
    // The result keeps the string but none of the source's attributes, and gets only an underline,
    // not the given font or colour. "🌱 see " is 2 + 1 + 4 = 7 units, so the first "terms" spans
    // 7–11, and the second, at 14, stays plain.
    EXPECT_EQ(runsOf(result),
              (std::vector<AttributedString::Run>{
                  {TextRange{0, 7}, {}},
                  {TextRange{7, 5}, {.underlineStyle = UnderlineStyle::single}}, // after the emoji
                  {TextRange{12, 7}, {}},
              }));
    EXPECT_EQ(text.attributes(7),
              (TextAttributes{.font = body, .foregroundColor = Color::red()})); // untouched

    const AttributedString missing = zel::underlinedPart(text, "Terms", bold);
    // A word that is not found, here because of its case, or an empty word gives the plain string
    // with no attributes at all.
    EXPECT_EQ(missing, AttributedString(text.utf16()));
    EXPECT_EQ(zel::underlinedPart(text, "", bold), AttributedString(text.utf16()));
}

TEST(AttributedTextBuilders, SetLineSpacingReplacesTheParagraphStyleEverywhere) {
    AttributedString text(
        "ab", {.font = body, .paragraphStyle = ParagraphStyle{.alignment = graphics::TextAlignment::center}});
    zel::appendText(text, "cd", bold);
    EXPECT_EQ(&zel::setLineSpacing(text, 6), &text);
    // The paragraph style is replaced whole: the centre alignment is lost while each run keeps its
    // font.
    EXPECT_EQ(text.attributes(0),
              (TextAttributes{.font = body, .paragraphStyle = ParagraphStyle{.lineSpacing = 6}}));
    EXPECT_EQ(text.attributes(3),
              (TextAttributes{.font = bold, .paragraphStyle = ParagraphStyle{.lineSpacing = 6}}));

    AttributedString empty;
    zel::setLineSpacing(empty, 6);
    // An empty text stays empty and gains no attributes.
    EXPECT_EQ(empty, AttributedString());
}

struct HighlightCase {
    const char* text;
    const char* word;
    // The ranges expected to carry the highlight attributes afterwards.
    std::vector<TextRange> styled;
};

class Highlight : public testing::TestWithParam<HighlightCase> {};

TEST_P(Highlight, StylesEveryOccurrenceInUtf16Units) {
    const auto& c = GetParam();
    AttributedString text(c.text, {.font = body, .underlineStyle = UnderlineStyle::single});
    EXPECT_EQ(&zel::highlight(text, c.word, bold, Color::green()), &text);
    // With no paragraph style given, highlight sets a default one along with the font and colour,
    // and keeps the underline the text already had.
    const TextAttributes highlighted{.font = bold,
                                     .foregroundColor = Color::green(),
                                     .paragraphStyle = ParagraphStyle{},
                                     .underlineStyle = UnderlineStyle::single}; // other attributes stay
    std::vector<TextRange> styled;
    for (const auto& run : text.runs())
        if (run.attributes == highlighted)
            styled.push_back(run.range);
    EXPECT_EQ(styled, c.styled) << c.text;
    EXPECT_EQ(text.string(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Highlight,
    testing::Values(
        HighlightCase{"fern, moss, fern and fern", "fern", {{0, 4}, {12, 4}, {21, 4}}},
        HighlightCase{"aaa", "aa", {{0, 2}}},               // overlapping: once, on the first two
        HighlightCase{"\U0001F600 fern", "fern", {{3, 4}}}, // the emoji takes two units
        HighlightCase{
            "\U0001F1E9\U0001F1EA\u00e9 fern \U0001F468\u200D\U0001F469 fern", "fern", {{6, 4}, {17, 4}}},
        HighlightCase{"cafe\u0301 caf\u00e9", "caf\u00e9", {{0, 5}, {6, 4}}}, // canonical equivalents
        HighlightCase{"Fern", "fern", {}}, HighlightCase{"fern", "", {}}),
    [](const auto& info) {
        // Each instance is named from its text and word.
        return testing_support::readableName({info.param.text, info.param.word});
    });

TEST(HighlightStyle, UsesTheGivenParagraphStyle) {
    AttributedString text("a fern");
    zel::highlight(text, "fern", bold, Color::red(), ParagraphStyle{.lineSpacing = 2});
    EXPECT_EQ(text.attributes(2), (TextAttributes{.font = bold,
                                                  .foregroundColor = Color::red(),
                                                  .paragraphStyle = ParagraphStyle{.lineSpacing = 2}}));
    // The unmatched "a " keeps the empty attributes it started with.
    EXPECT_EQ(text.attributes(0), TextAttributes{});
}

} // namespace
