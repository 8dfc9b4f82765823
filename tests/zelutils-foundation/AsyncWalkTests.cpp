/*
 * Tests the coroutine walks in zel, for-each, map and contains, each run over an operation that
 * returns a zel::Task of std::expected. The operations suspend through ResumeOnMainQueue, so a
 * walk can only move on while the main run loop runs. runToEnd starts the task and spins that loop
 * until the completion handler has stored a result. The tests check that walks run one operation
 * at a time in order, stop at the first failure or the first true, pass errors on unchanged, and
 * keep the stack flat when operations finish without suspending.
 */
#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "zelutils/foundation/collections/AsyncWalks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Suspends the awaiting coroutine and resumes it from the main queue, as an
// operation that waits for real work would.
struct ResumeOnMainQueue {
    bool await_ready() const noexcept { return false; }
    // Resuming from a queued block rather than inline hands control back to the run loop, so a
    // walk that started the next operation early would show two running at once in Trace.
    void await_suspend(std::coroutine_handle<> handle) const {
        foundation::DispatchQueue::main().async([handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
};

// The 10-second cap turns a walk that never finishes into a failed expectation instead of a hang.
template <typename T> T runToEnd(zel::Task<T> task) {
    std::optional<T> result;
    zel::start(std::move(task), [&](T value) { result = std::move(value); });
    EXPECT_TRUE(foundation::RunLoop::main().runUntil([&] { return result.has_value(); }, 10s));
    return std::move(*result);
}

// Records the order in which operations start and finish, and how many run at once.
struct Trace {
    std::vector<std::string> events;
    int running = 0;
    int mostAtOnce = 0;
};

TEST(AsyncWalks, ForEachAwaitsOneOperationAtATimeInOrder) {
    Trace trace;
    auto operation = [&trace](int value) -> zel::Task<std::expected<void, std::string>> {
        trace.events.push_back("start " + std::to_string(value));
        // running goes up when an operation starts and down when it ends; mostAtOnce keeps the
        // peak, which stays 1 only if each operation ends before the next one begins.
        trace.mostAtOnce = std::max(trace.mostAtOnce, ++trace.running);
        co_await ResumeOnMainQueue{};
        --trace.running;
        trace.events.push_back("end " + std::to_string(value));
        co_return std::expected<void, std::string>{};
    };
    const auto result = runToEnd(zel::asyncForEach(std::vector{1, 2, 3}, operation));
    EXPECT_TRUE(result);
    EXPECT_THAT(trace.events, ElementsAre("start 1", "end 1", "start 2", "end 2", "start 3", "end 3"));
    EXPECT_EQ(trace.mostAtOnce, 1);
}

TEST(AsyncWalks, MapCollectsResultsInOrder) {
    auto square = [](int value) -> zel::Task<std::expected<int, std::string>> {
        co_await ResumeOnMainQueue{};
        co_return value* value;
    };
    const auto result = runToEnd(zel::asyncMap(std::vector{1, 2, 3, 4}, square));
    ASSERT_TRUE(result);
    EXPECT_THAT(*result, ElementsAre(1, 4, 9, 16));
    // An empty input gives an empty success, with no operation run.
    EXPECT_THAT(*runToEnd(zel::asyncMap(std::vector<int>{}, square)), ElementsAre());
}

TEST(AsyncWalks, MapStopsAtTheFirstFailure) {
    int calls = 0;
    auto transform = [&calls](int value) -> zel::Task<std::expected<int, std::string>> {
        ++calls;
        co_await ResumeOnMainQueue{};
        if (value == 3)
            co_return std::unexpected("failed on " + std::to_string(value));
        co_return value;
    };
    const auto result = runToEnd(zel::asyncMap(std::vector{1, 2, 3, 4, 5}, transform));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), "failed on 3");
    // Three calls, for 1, 2 and the failing 3; elements 4 and 5 are never transformed.
    EXPECT_EQ(calls, 3);
}

TEST(AsyncWalks, ForEachStopsAtTheFirstFailure) {
    std::vector<int> visited;
    auto operation = [&visited](int value) -> zel::Task<std::expected<void, int>> {
        visited.push_back(value);
        co_await ResumeOnMainQueue{};
        if (value == 2)
            co_return std::unexpected(42);
        co_return std::expected<void, int>{};
    };
    const auto result = runToEnd(zel::asyncForEach(std::vector{1, 2, 3}, operation));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), 42);
    // 3 is never visited once 2 has failed.
    EXPECT_THAT(visited, ElementsAre(1, 2));
}

TEST(AsyncWalks, ContainsStopsAtTheFirstTrue) {
    struct Case {
        std::vector<int> values;
        bool found;
        int calls;
    };
    for (const auto& [values, found, calls] :
         {Case{{1, 7, 3, 4, 5}, true, 2}, Case{{1, 3, 5, 9, 11}, false, 5}, Case{{}, false, 0}}) {
        int asked = 0;
        auto isSeven = [&asked](int value) -> zel::Task<std::expected<bool, std::string>> {
            ++asked;
            co_await ResumeOnMainQueue{};
            co_return value == 7;
        };
        const auto result = runToEnd(zel::asyncContains(values, isSeven));
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, found);
        EXPECT_EQ(asked, calls);
    }
}

TEST(AsyncWalks, ContainsHandsOnAFailure) {
    // This predicate never suspends, so its failure arrives while the walk is still running
    // synchronously.
    auto predicate = [](int value) -> zel::Task<std::expected<bool, std::string>> {
        if (value == 2)
            co_return std::unexpected("no answer");
        co_return false;
    };
    EXPECT_EQ(runToEnd(zel::asyncContains(std::vector{1, 2, 3}, predicate)).error(), "no answer");
}

TEST(AsyncWalks, OperationsThatFinishAtOnceDoNotGrowTheStack) {
    // Each operation completes without suspending. 200000 in a row would exhaust the stack if
    // every completion started the next step through nested calls.
    auto at = [](int value) -> zel::Task<std::expected<int, std::string>> { co_return value; };
    std::vector<int> values(200000);
    const auto result = runToEnd(zel::asyncMap(values, at));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), values.size());
}

} // namespace
