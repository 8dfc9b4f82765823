// Unicode's own grapheme cluster break cases, through ICU's rules over the
// whole text and through the ASCII shortcut: both must give the file's
// boundaries, on their own and between other text.
#include "CharacterBoundaries.h"
#include "UnicodeTestFiles.h"

#include <gtest/gtest.h>

namespace {

using zel::Position;
using zel::detail::Segmentation;

struct BreakCase {
    std::string line;
    std::string text;
    std::vector<Position> boundaries;
};

// "÷ 0020 × 0308 ÷": code points, with a break (÷) or none (×) between them.
BreakCase breakCase(const std::string& line) {
    BreakCase parsed{.line = line};
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
        } else if (line.compare(at, 2, "\u00f7") == 0) {
            parsed.boundaries.push_back(parsed.text.size());
            at += 2;
        } else if (line.compare(at, 2, "\u00d7") == 0) {
            at += 2;
        } else {
            const auto end = line.find(' ', at);
            parsed.text += unicode_test_files::utf8FromHex(line.substr(at, end - at));
            at = end == std::string::npos ? line.size() : end;
        }
    }
    return parsed;
}

std::vector<BreakCase> breakCases() {
    const auto lines = unicode_test_files::dataLines("auxiliary/GraphemeBreakTest.txt");
    if (!lines)
        ADD_FAILURE() << lines.error();
    std::vector<BreakCase> cases;
    for (const auto& line : lines.value_or(std::vector<std::string>{}))
        cases.push_back(breakCase(line));
    return cases;
}

std::vector<Position> shifted(const std::vector<Position>& boundaries, Position by) {
    std::vector<Position> result;
    for (const auto boundary : boundaries)
        result.push_back(boundary + by);
    return result;
}

class GraphemeBreakConformance : public testing::TestWithParam<Segmentation> {};

TEST_P(GraphemeBreakConformance, GivesUnicodesBoundaries) {
    const auto cases = breakCases();
    ASSERT_GT(cases.size(), 500u);
    for (const auto& c : cases)
        EXPECT_EQ(characterBoundaries(c.text, GetParam()), c.boundaries) << c.line;
}

// Nothing joins what follows a line feed or what precedes a lone carriage
// return, so the file's answer holds between them, with ASCII runs around
// that the shortcut reads on its own.
TEST_P(GraphemeBreakConformance, GivesUnicodesBoundariesBetweenLineBreaks) {
    for (const auto& c : breakCases()) {
        const std::string text = "ab\n" + c.text + "\rcd";
        auto expected = shifted(c.boundaries, 3);
        expected.insert(expected.begin(), {0, 1, 2});
        expected.insert(expected.end(), {text.size() - 2, text.size() - 1, text.size()});
        EXPECT_EQ(characterBoundaries(text, GetParam()), expected) << c.line;
    }
}

INSTANTIATE_TEST_SUITE_P(Segmentations, GraphemeBreakConformance,
                         testing::Values(Segmentation::icuThroughout, Segmentation::asciiShortcut),
                         [](const auto& info) {
                             return info.param == Segmentation::icuThroughout ? "icuThroughout"
                                                                              : "asciiShortcut";
                         });

// Against letters the file has no answer, but the shortcut must still give
// ICU's: a combining mark joins the letter before it, a prepended mark the
// letter after it.
TEST(GraphemeBreakConformance, ShortcutEqualsIcuBetweenLetters) {
    for (const auto& c : breakCases()) {
        for (const auto& text : {"ab" + c.text + "cd", c.text + c.text, "\r" + c.text + "\n"}) {
            EXPECT_EQ(characterBoundaries(text, Segmentation::asciiShortcut),
                      characterBoundaries(text, Segmentation::icuThroughout))
                << c.line;
        }
    }
}

} // namespace
