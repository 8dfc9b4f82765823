/*
 * Checks the ListableEnumeration helpers over two enums. Each enum lists its cases by specializing
 * zel::CaseList with a static allCases array: a four-case Season and a one-case Only. The helpers
 * take a value only to pick its type, index into allCases, and step with wrap-around.
 */
#include "zelutils/foundation/collections/ListableEnumeration.h"

#include <gtest/gtest.h>

namespace {

enum class Season { spring, summer, autumn, winter };
enum class Only { one };

} // namespace

// Specialized with the qualified name, outside the anonymous namespace; the array order is the
// order every helper uses.
template <> struct zel::CaseList<Season> {
    static constexpr std::array allCases{Season::spring, Season::summer, Season::autumn, Season::winter};
};
template <> struct zel::CaseList<Only> { static constexpr std::array allCases{Only::one}; };

namespace {

static_assert(zel::ListableEnumeration<Season>);
// int has no CaseList specialization, so the concept fails.
static_assert(!zel::ListableEnumeration<int>);

TEST(ListableEnumeration, ListsCasesInDeclarationOrder) {
    // The argument only picks the type: allCases(autumn) lists all four and first(autumn) is
    // spring.
    EXPECT_EQ(zel::allCases(Season::autumn).size(), 4u);
    EXPECT_EQ(zel::first(Season::autumn), Season::spring);
    EXPECT_EQ(zel::last(Season::spring), Season::winter);
    EXPECT_EQ(zel::index(Season::autumn), 2u);
    // The second argument's index is returned, here winter's 3.
    EXPECT_EQ(zel::firstIndex(Season::spring, Season::winter), 3u);
    // Here the second argument is an index, not a value: the index after 1 is 2 and the one before
    // 1 is 0.
    EXPECT_EQ(zel::indexAfter(Season::spring, 1), 2u);
    EXPECT_EQ(zel::indexBefore(Season::spring, 1), 0u);
}

TEST(ListableEnumeration, StepsWithWrapAround) {
    struct Case {
        Season value;
        Season next;
        Season previous;
    };
    for (const auto& [value, next, previous] : {Case{Season::spring, Season::summer, Season::winter},
                                                Case{Season::summer, Season::autumn, Season::spring},
                                                Case{Season::winter, Season::spring, Season::autumn}}) {
        EXPECT_EQ(zel::next(value), next);
        EXPECT_EQ(zel::previous(value), previous);
    }
    // With one case, both directions wrap back to the same value.
    EXPECT_EQ(zel::next(Only::one), Only::one);
    EXPECT_EQ(zel::previous(Only::one), Only::one);
}

TEST(ListableEnumeration, WalksTheWholeCircle) {
    Season season = Season::summer;
    for (int step = 0; step < 4; ++step)
        season = zel::next(season);
    EXPECT_EQ(season, Season::summer);
    static_assert(zel::previous(Season::spring) == Season::winter); // usable at compile time
}

} // namespace
