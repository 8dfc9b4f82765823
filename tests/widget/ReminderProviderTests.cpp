/*
 * Drives ReminderProvider through a fake fetch whose answer the test delivers by hand, with a
 * manual clock standing in for time. timelineFor runs getTimeline, moves the clock to the moment
 * of handling, then answers while capturing standard output, so the entry date, reload policy and
 * any printed error can be checked together. The tests cover the reload policy per outcome, the
 * next local midnight across daylight-saving changes, preview and regular snapshots, and a
 * completion that must run only once.
 */
#include "backend/ClientError.h"
#include "platform/foundation/time/ManualClock.h"
#include "platform/widgethost/host/Iso8601.h"
#include "tests/support/testing/TemporaryDirectory.h"
#include "widget/timeline/ReminderProvider.h"

#include <gtest/gtest.h>

using namespace dewdrop;
using widgethost::Timeline;
using widgethost::TimelineReloadPolicy;
using Result = APIManager::WidgetDataResult;

namespace {

foundation::Date at(const char* iso) {
    // Dereferences the parse result unchecked, so every string passed here has to be a parsable
    // ISO 8601 date.
    return *widgethost::parseIso8601(iso);
}

// A facade that answers only when the test says so, and counts the requests.
struct FakeFacade {
    int requests = 0;
    std::function<void(Result)> pending;

    // Each call returns a closure over this facade; the fixture keeps the facade alive for as long
    // as the provider can call it.
    ReminderContext::FetchWidgetData fetch() {
        return [this](std::function<void(Result)> completion) {
            ++requests;
            // Storing the completion instead of calling it lets the test choose when, and with
            // what, the provider is answered.
            pending = std::move(completion);
        };
    }
};

struct ProviderFixture : ::testing::Test {
    std::shared_ptr<foundation::ManualClock> clock =
        foundation::ManualClock::create(at("2025-06-10T09:30:00+02:00"));
    FakeFacade facade;
    ReminderProvider provider;

    ReminderContext context(const char* zone = "Europe/Berlin", bool preview = false) {
        // Preview is off by default; only the preview snapshot test turns it on.
        return ReminderContext{preview, clock, foundation::Calendar::inTimeZone(zone), facade.fetch()};
    }

    // The timeline for an answer handled at `handledAt`, with the standard output it wrote.
    std::pair<std::optional<Timeline<PlantEntry>>, std::string>
    timelineFor(Result answer, const char* handledAt, const char* zone = "Europe/Berlin") {
        std::optional<Timeline<PlantEntry>> timeline;
        provider.getTimeline(context(zone),
                             [&](Timeline<PlantEntry> answered) { timeline = std::move(answered); });
        // The provider must wait for the facade; a timeline already set here would come from
        // answering synchronously.
        EXPECT_FALSE(timeline) << "answered before the facade did";
        // The clock moves before the answer, so the entry date shows the time of handling and not
        // of the request.
        clock->set(at(handledAt));
        ::testing::internal::CaptureStdout();
        // Capture is already running, so anything the provider prints while handling the answer is
        // returned.
        facade.pending(std::move(answer));
        return {std::move(timeline), ::testing::internal::GetCapturedStdout()};
    }
};

Tasks someTasks() {
    return Tasks{.todayTasks =
                     std::vector<Task>{Task{.userPlantID = 1, .name = "Fern", .intervalDays = 7, .day = 0}}};
}

} // namespace

TEST_F(ProviderFixture, TimelineReloadPolicyFollowsTheOutcomeOfTheFetch) {
    const auto error = APIClientError::networkError();
    struct Case {
        const char* name;
        Result answer;
        std::optional<Tasks> expectedWatering;
        TimelineReloadPolicy expectedPolicy;
        std::string expectedOutput;
    };
    // Reload is due at the next Berlin midnight after the 09:30 handling time.
    const auto midnight = TimelineReloadPolicy::after(at("2025-06-11T00:00:00+02:00"));
    const std::vector<Case> cases{
        {"tasks", GetWidgetResponse{someTasks()}, someTasks(), midnight, ""},
        {"all lists absent", GetWidgetResponse{Tasks{}}, Tasks{}, midnight, ""},
        {"no watering", GetWidgetResponse{}, std::nullopt, TimelineReloadPolicy::never(), ""},
        {"failure", std::unexpected(error), std::nullopt, midnight, error.localizedDescription() + "\n"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Resets the clock that the previous case's timelineFor moved forward.
        clock->set(at("2025-06-10T09:30:00+02:00"));
        auto [timeline, output] = timelineFor(testCase.answer, "2025-06-10T09:30:05+02:00");
        ASSERT_TRUE(timeline);
        ASSERT_EQ(timeline->entries.size(), 1u);
        EXPECT_EQ(timeline->entries[0].watering, testCase.expectedWatering);
        // The entry is dated when the answer was handled, not when the request left.
        EXPECT_EQ(timeline->entries[0].date, at("2025-06-10T09:30:05+02:00"));
        EXPECT_EQ(timeline->policy, testCase.expectedPolicy);
        EXPECT_EQ(output, testCase.expectedOutput);
    }
    // One request per case, so no case fetched twice.
    EXPECT_EQ(facade.requests, 4);
}

TEST_F(ProviderFixture, NextReloadIsTheNextLocalMidnightAcrossDaylightSavingChanges) {
    struct Case {
        const char* zone;
        const char* handledAt;
        const char* expectedReload;
    };
    // An exact midnight reloads at the following one, not at the same instant.
    const std::vector<Case> cases{
        {"Europe/Berlin", "2025-06-10T23:59:59+02:00", "2025-06-11T00:00:00+02:00"},
        {"Europe/Berlin", "2025-06-10T00:00:00+02:00", "2025-06-11T00:00:00+02:00"},
        // The spring-forward day has 23 hours, the fall-back day 25.
        {"Europe/Berlin", "2025-03-30T12:00:00+02:00", "2025-03-31T00:00:00+02:00"},
        {"Europe/Berlin", "2025-10-26T01:30:00+02:00", "2025-10-27T00:00:00+01:00"},
        {"America/Sao_Paulo", "2018-11-03T22:00:00-03:00", "2018-11-04T01:00:00-02:00"},
        {"UTC", "2024-02-28T18:00:00Z", "2024-02-29T00:00:00Z"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(std::string(testCase.zone) + " " + testCase.handledAt);
        auto [timeline, output] =
            timelineFor(GetWidgetResponse{someTasks()}, testCase.handledAt, testCase.zone);
        ASSERT_TRUE(timeline);
        EXPECT_EQ(timeline->policy, TimelineReloadPolicy::after(at(testCase.expectedReload)));
    }
}

TEST_F(ProviderFixture, PreviewSnapshotAnswersAtOnceWithoutARequest) {
    std::optional<PlantEntry> entry;
    provider.getSnapshot(context("UTC", /*preview=*/true), [&](PlantEntry answered) { entry = answered; });
    ASSERT_TRUE(entry);
    // Compares with the placeholder of a non-preview context, so the placeholder must not depend
    // on the preview flag.
    EXPECT_EQ(*entry, provider.placeholder(context()));
    EXPECT_EQ(entry->date, clock->now());
    EXPECT_EQ(facade.requests, 0);
}

TEST_F(ProviderFixture, SnapshotCarriesTheTasksOrThePlaceholderAfterAFailure) {
    std::vector<PlantEntry> entries;
    provider.getSnapshot(context(), [&](PlantEntry answered) { entries.push_back(answered); });
    facade.pending(GetWidgetResponse{someTasks()});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].watering, someTasks());

    provider.getSnapshot(context(), [&](PlantEntry answered) { entries.push_back(answered); });
    auto body = ClientError::create("Unauthorized");
    ::testing::internal::CaptureStdout();
    // A handled error carrying a server body still prints only the platform's description.
    facade.pending(std::unexpected(APIClientError::handledError(body)));
    const std::string output = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[1].watering);
    // The platform's default description, not the server's message.
    EXPECT_EQ(output, APIClientError::handledError(body).localizedDescription() + "\n");
    EXPECT_EQ(output.find("Unauthorized"), std::string::npos);
}

TEST_F(ProviderFixture, CompletionRunsOnceEvenIfTheFacadeAnswersTwice) {
    int timelines = 0;
    provider.getTimeline(context(), [&](Timeline<PlantEntry>) { ++timelines; });
    // A copy of the stored completion, so the second call cannot be affected by anything the first
    // call does to pending.
    auto answer = facade.pending;
    answer(GetWidgetResponse{});
    answer(GetWidgetResponse{someTasks()});
    EXPECT_EQ(timelines, 1);
}
