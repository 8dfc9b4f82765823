/*
 * Tests the zel collection helpers for optional collections, lazy and eager chunking, random
 * choice, comparison as multisets, reordering, bounds-checked access and grouping by key. Most
 * tests drive a helper through edge inputs such as empty collections, zero or negative sizes,
 * out-of-range indices and duplicates, and check the exact elements, order and count. The random
 * tests repeat draws to check that positions are distinct and that the order varies.
 */
#include "zelutils/foundation/collections/ArrayUtilities.h"
#include "zelutils/foundation/collections/Choose.h"
#include "zelutils/foundation/collections/Grouping.h"
#include "zelutils/foundation/collections/OptionalCollection.h"
#include "zelutils/foundation/collections/UnfoldSubSequences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <list>
#include <map>
#include <set>
#include <string>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(OptionalCollection, EmptyOrNil) {
    EXPECT_TRUE(zel::isEmptyOrNil(std::optional<std::string>{}));
    EXPECT_TRUE(zel::isEmptyOrNil(std::optional<std::string>{""}));
    // A single space counts as content; nothing is trimmed.
    EXPECT_FALSE(zel::isEmptyOrNil(std::optional<std::string>{" "}));
    EXPECT_TRUE(zel::isEmptyOrNil(std::optional<std::vector<int>>{std::vector<int>{}}));
    EXPECT_FALSE(zel::isEmptyOrNil(std::optional<std::vector<int>>{std::vector<int>{0}}));
}

TEST(UnfoldSubSequences, YieldsSlicesOfTheOriginalStorage) {
    std::vector<int> values{1, 2, 3, 4, 5, 6, 7};
    std::vector<std::vector<int>> chunks;
    for (auto chunk : zel::unfoldSubSequences(values, 3)) {
        // Each chunk's first element lies inside values' own storage, so the chunks are views into
        // values, not copies.
        EXPECT_GE(&*chunk.begin(), values.data());
        EXPECT_LT(&*chunk.begin(), values.data() + values.size());
        chunks.emplace_back(chunk.begin(), chunk.end());
    }
    EXPECT_THAT(chunks, ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 5, 6), ElementsAre(7)));

    // Writing through a slice writes the collection.
    for (auto chunk : zel::unfoldSubSequences(values, 2))
        chunk.front() = 0;
    // With limit 2 over 7 elements, the chunks start at 0, 2, 4 and 6, and those four positions
    // are set to 0.
    EXPECT_THAT(values, ElementsAre(0, 2, 0, 4, 0, 6, 0));
}

TEST(UnfoldSubSequences, IsLazyAndEndsForEveryLimit) {
    std::list<int> values{1, 2};
    auto sequence = zel::unfoldSubSequences(values, 2);
    // The 3 is pushed after the sequence was made; two chunks, {1, 2} and {3}, show that the walk
    // read all three elements.
    values.push_back(3); // produced on demand: the walk sees what the list holds then
    EXPECT_EQ(std::ranges::distance(sequence), 2);
    // A limit of zero or below yields no chunks instead of looping forever; a limit above the size
    // yields one chunk holding everything.
    EXPECT_EQ(std::ranges::distance(zel::unfoldSubSequences(values, 0)), 0);
    EXPECT_EQ(std::ranges::distance(zel::unfoldSubSequences(values, -1)), 0);
    EXPECT_EQ(std::ranges::distance(zel::unfoldSubSequences(values, 100)), 1);
    std::vector<int> empty;
    EXPECT_EQ(std::ranges::distance(zel::unfoldSubSequences(empty, 3)), 0);
}

TEST(Choose, DrawsDistinctPositions) {
    const std::vector<int> values{1, 2, 3, 4, 5};
    EXPECT_TRUE(zel::choose(values, 0).empty());
    EXPECT_TRUE(zel::choose(values, -2).empty());
    // Asking for more elements than there are returns all of them, once each.
    EXPECT_THAT(zel::choose(values, 9), UnorderedElementsAre(1, 2, 3, 4, 5));
    for (int round = 0; round < 50; ++round) {
        const auto chosen = zel::choose(values, 3);
        ASSERT_EQ(chosen.size(), 3u);
        EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), 3u);
    }
    // Every element comes first sometimes: the order is random.
    std::set<int> firsts;
    for (int round = 0; round < 500; ++round)
        firsts.insert(zel::choose(values, 5).front());
    // With an even draw, the chance that one of the five is never first in 500 rounds is about 5 ×
    // 0.8^500, so a missing first points to a fixed order.
    EXPECT_EQ(firsts.size(), 5u);
}

TEST(SplitIntoArrays, MakesConsecutiveChunks) {
    const std::vector<int> values{1, 2, 3, 4, 5, 6, 7};
    EXPECT_THAT(zel::split(values, 3),
                ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 5, 6), ElementsAre(7)));
    EXPECT_THAT(zel::split(values, 7), ElementsAre(values));
    EXPECT_TRUE(zel::split(std::vector<int>{}, 3).empty());
    // A size of zero or below gives no chunks, whereas a size equal to the length gives the whole
    // vector as one chunk.
    EXPECT_TRUE(zel::split(values, 0).empty());
    EXPECT_TRUE(zel::split(values, -1).empty());
}

TEST(Difference, KeepsEachMissingElementOnce) {
    // Each value of the first vector that is missing from the second appears once: 2 is dropped,
    // and 1 and 3 remain; order is not checked.
    EXPECT_THAT(zel::difference(std::vector{1, 2, 2, 3}, std::vector{2, 4}), UnorderedElementsAre(1, 3));
    // Both copies of 1 are removed because 1 appears in the second vector.
    EXPECT_TRUE(zel::difference(std::vector{1, 1}, std::vector{1}).empty());
    // 5 appears once in the result though the input holds it twice.
    EXPECT_THAT(zel::difference(std::vector{5, 5}, std::vector<int>{}), ElementsAre(5));
}

TEST(IsIdenticalArray, SameElementsAsOftenInAnyOrder) {
    struct Case {
        std::vector<int> a;
        std::vector<int> b;
        bool identical;
    };
    // Counts must match as well as values: {1, 2, 2} and {1, 1, 2} hold the same values but are
    // not identical.
    for (const auto& [a, b, identical] : {Case{{1, 2, 2}, {2, 1, 2}, true}, Case{{1, 2, 2}, {1, 1, 2}, false},
                                          Case{{1, 2}, {1, 2, 2}, false}, Case{{}, {}, true}})
        EXPECT_EQ(zel::isIdenticalArray(a, b), identical);
}

TEST(Move, MovesByIndex) {
    struct Case {
        std::size_t from;
        std::size_t to;
        std::string expected;
    };
    for (const auto& [from, to, expected] :
         {Case{0, 3, "BCDA"}, Case{3, 0, "DABC"}, Case{1, 2, "ACBD"}, Case{2, 1, "ACBD"}, Case{2, 2, "ABCD"},
          Case{0, 2, "BCAD"}, Case{1, 9, "ABCD"}, Case{9, 1, "ABCD"}}) {
        std::vector<char> letters{'A', 'B', 'C', 'D'};
        zel::moveFrom(letters, from, to);
        EXPECT_EQ(std::string(letters.begin(), letters.end()), expected) << from << " -> " << to;
    }
}

TEST(Move, MovesTheFirstOccurrenceOfAnElement) {
    std::vector<std::string> names{"a", "b", "a", "c"};
    // Only the first "a" moves: removing it leaves b, a, c, and inserting it at index 3 gives b,
    // a, c, a.
    zel::move(names, std::string("a"), 3);
    EXPECT_THAT(names, ElementsAre("b", "a", "c", "a"));
    // An element that is not present leaves the vector unchanged.
    zel::move(names, std::string("z"), 0);
    EXPECT_THAT(names, ElementsAre("b", "a", "c", "a"));
}

TEST(SubscriptSafe, GivesNoneOutsideTheArray) {
    const std::vector<int> values{10, 20};
    EXPECT_EQ(zel::subscriptSafe(values, 1), 20);
    EXPECT_EQ(zel::subscriptSafe(values, 2), std::nullopt);
    // -1 gives none instead of reading from the end.
    EXPECT_EQ(zel::subscriptSafe(values, -1), std::nullopt);
}

TEST(Grouped, KeepsTheSequenceOrderWithinEachKey) {
    const std::vector<std::string> words{"fern", "ivy", "moss", "oak", "palm"};
    const auto byLength = zel::grouped(words, [](const std::string& word) { return word.size(); });
    // The order of the groups is not checked; the order inside each group is.
    EXPECT_THAT(byLength, UnorderedElementsAre(
                              std::pair{std::size_t(4), std::vector<std::string>{"fern", "moss", "palm"}},
                              std::pair{std::size_t(3), std::vector<std::string>{"ivy", "oak"}}));
    EXPECT_TRUE(zel::grouped(std::vector<int>{}, [](int value) { return value; }).empty());
}

TEST(Grouped, StopsAtTheFirstFailingKey) {
    int calls = 0;
    auto key = [&](int value) -> std::expected<bool, std::string> {
        ++calls;
        if (value < 0)
            return std::unexpected("negative " + std::to_string(value));
        return value % 2 == 0;
    };
    const auto failed = zel::grouped(std::vector{1, 2, -3, -4, 5}, key);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "negative -3");
    // Three calls, for 1, 2 and -3; -4 and 5 are never keyed.
    EXPECT_EQ(calls, 3);
    const auto table = zel::grouped(std::vector{1, 2, 3}, key);
    ASSERT_TRUE(table);
    // Odd values, keyed false, keep their input order.
    EXPECT_THAT(table->at(false), ElementsAre(1, 3));
}

} // namespace
