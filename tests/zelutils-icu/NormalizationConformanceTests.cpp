// Unicode's own normalisation cases: the columns that the file gives as
// canonically equivalent compare the same and find one another, whole and
// between other text, through ICU's rules throughout and through the ASCII
// shortcut alike.
#include "UnicodeTestFiles.h"
#include "zelutils/foundation/icu/Operations.h"
#include "zelutils/foundation/icu/SegmentedOperations.h"

#include <gtest/gtest.h>

namespace {

using zel::CompareOptions;
using zel::PositionRange;
using zel::detail::Segmentation;

// Per line: c1, c2 = NFC(c1) and c3 = NFD(c1) are canonically equivalent, and
// so are c4 = NFKC(c1) and c5 = NFKD(c1).
std::vector<std::vector<std::vector<std::string>>> equivalentGroups() {
    // A missing or unreadable file is reported as a test failure and yields no groups, so the size
    // assertion in the test then stops the run.
    const auto lines = unicode_test_files::dataLines("NormalizationTest.txt");
    if (!lines)
        ADD_FAILURE() << lines.error();
    std::vector<std::vector<std::vector<std::string>>> groups;
    for (const auto& line : lines.value_or(std::vector<std::string>{})) {
        // Lines starting with '@' hold no code-point columns and are skipped.
        if (line.starts_with('@'))
            continue;
        const auto columns = unicode_test_files::fields(line, ';');
        // Five columns are indexed below, so shorter lines are skipped rather than read out of
        // range.
        if (columns.size() < 5)
            continue;
        std::vector<std::string> texts;
        for (std::size_t index = 0; index < 5; ++index)
            texts.push_back(unicode_test_files::utf8FromHex(columns[index]));
        // Each line gives two groups: the three canonical forms and the two compatibility forms.
        // Texts are only compared within their own group.
        groups.push_back({{texts[0], texts[1], texts[2]}, {texts[3], texts[4]}});
    }
    return groups;
}

// The expected answer: a single match covering from..to.
std::vector<PositionRange> whole(zel::Position from, zel::Position to) {
    return {{from, to}};
}

class NormalizationConformance : public testing::TestWithParam<Segmentation> {};

TEST_P(NormalizationConformance, EquivalentTextsCompareTheSameAndFindEachOther) {
    const auto lines = equivalentGroups();
    // A lower bound on the case count, so a truncated or partly read file fails here.
    ASSERT_GT(lines.size(), 15000u);
    for (const auto& groups : lines) {
        for (const auto& group : groups) {
            for (const auto& text : group) {
                for (const auto& search : group) {
                    SCOPED_TRACE(testing::PrintToString(text) + " / " + testing::PrintToString(search));
                    // compare takes no Segmentation, so this check is the same under both
                    // parameters.
                    ASSERT_EQ(zel::engine::compare(text, search), zel::ComparisonResult::same);
                    for (const auto options : {CompareOptions::none, CompareOptions::caseInsensitive}) {
                        ASSERT_EQ(zel::detail::ranges(text, search, options, std::nullopt, GetParam()),
                                  whole(0, text.size()));
                        const std::string surrounded = "ab\n" + text + "\ncd";
                        // The leading "b\n" pins where the match starts, at byte 1. Its end falls
                        // after the equivalent text at 3 + text.size(), even when search has a
                        // different byte length; for a two-byte text the range is {1, 5}.
                        ASSERT_EQ(zel::detail::ranges(surrounded, "b\n" + search, options, std::nullopt,
                                                      GetParam()),
                                  whole(1, 3 + text.size()));
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Segmentations, NormalizationConformance,
                         testing::Values(Segmentation::icuThroughout, Segmentation::asciiShortcut),
                         [](const auto& info) {
                             return info.param == Segmentation::icuThroughout ? "icuThroughout"
                                                                              : "asciiShortcut";
                         });

} // namespace
