/*
 * Unit tests of WidgetHost's scheduling, with every dependency moved by the test. A
 * ManualHostClock fires wakes only when advanced or jumped. A ScriptedExtension holds each request
 * until it is answered. A RecordingOutput logs each shown widget with the clock's time. makeHost
 * wires these together and starts the host, which sends its first request at once. Tests then
 * answer, move the clock and check the labels shown, the requests sent and the schedule's next
 * reload and its reason.
 */
#include "app/dewdrop-host/core/WidgetHost.h"
#include "tests/dewdrop-host/ManualHostClock.h"
#include "tests/dewdrop-host/ScriptedExtension.h"

#include <functional>
#include <gtest/gtest.h>

using namespace dewdrophost;
using namespace host_testing;
using namespace std::chrono_literals;
using foundation::Date;
using foundation::JsonValue;

namespace {

// 2026-03-02 08:00:00 UTC, on a whole second as the extension's dates are.
const Date start = Date(std::chrono::seconds(1772438400));
const std::string kind = "lockScreenCircularWidget";

// Records what the host showed, and when.
class RecordingOutput final : public HostOutput {
public:
    explicit RecordingOutput(const HostClock& clock)
        : m_clock(clock) {}
    // Each show is stamped with the clock's time, so tests can check that a change appeared
    // exactly at an entry's date.
    void show(const ShownWidget& widget) override { shown.push_back({m_clock.now(), widget}); }

    std::string lastLabel() const {
        // Empty when nothing was shown yet, or when the last show carried no entry.
        if (shown.empty() || !shown.back().widget.entry)
            return "";
        return shown.back().widget.entry->value("label", "");
    }

    struct Record {
        Date at;
        ShownWidget widget;
    };
    std::vector<Record> shown;

private:
    const HostClock& m_clock;
};

class WidgetHostTest : public ::testing::Test {
protected:
    // The output is added before start, so the first show with no entry yet is recorded too.
    void makeHost(Backoff backoff = {}) {
        m_host = WidgetHost::create(
            m_clock, m_extension, {kind}, [] { return true; }, backoff);
        m_output = std::make_shared<RecordingOutput>(m_clock);
        m_host->addOutput(m_output);
        m_host->start();
    }

    // Answers every request as it comes with `timeline(now)`, while time runs to `end`.
    std::vector<Date> runAnswering(Date end, const std::function<JsonValue(Date)>& timeline) {
        std::vector<Date> asked;
        // Loops because an answer can make the host send another request right away.
        const auto answerPending = [&] {
            while (!m_extension.pending.empty()) {
                asked.push_back(m_clock.now());
                m_extension.answer(timeline(m_clock.now()));
            }
        };
        answerPending();
        while (m_clock.now() < end) {
            // Steps at most one second so each request's time is recorded at a whole second. Wakes
            // fire at their own dates, so with whole-second dates a reload due at start + 4h is
            // answered with now exactly start + 4h.
            m_clock.advanceTo(std::min(end, m_clock.now() + 1s));
            answerPending();
        }
        return asked;
    }

    ManualHostClock m_clock{start};
    ScriptedExtension m_extension;
    std::shared_ptr<WidgetHost> m_host;
    std::shared_ptr<RecordingOutput> m_output;
};

TEST_F(WidgetHostTest, ShowsEachEntryFromItsDateOn) {
    makeHost();
    ASSERT_EQ(m_extension.pending.size(), 1u);
    EXPECT_EQ(m_extension.pending.front().request, (JsonValue{{"command", "timeline"}, {"kind", kind}}));
    m_extension.answer(timelineJson({start, start + 1h, start + 150min}, {{"kind", "never"}}));
    EXPECT_EQ(m_output->lastLabel(), "e0");

    // One second before e1's date, e0 still shows.
    m_clock.advanceTo(start + 1h - 1s);
    EXPECT_EQ(m_output->lastLabel(), "e0");
    m_clock.advanceTo(start + 1h);
    EXPECT_EQ(m_output->lastLabel(), "e1");
    EXPECT_EQ(m_output->shown.back().at, start + 1h);
    // A long advance past the last entry still stamps e2 at its own date, because the clock fires
    // each wake at its date.
    m_clock.advanceTo(start + 10h);
    EXPECT_EQ(m_output->lastLabel(), "e2");
    EXPECT_EQ(m_output->shown.back().at, start + 150min);
    // Each change was shown once, and `never` asked for nothing more.
    EXPECT_EQ(m_output->shown.size(), 4u); // nothing yet, e0, e1, e2
    EXPECT_EQ(m_extension.sentCount, 1);
    // With the last entry shown and a never policy, the host leaves no wake set.
    EXPECT_EQ(m_clock.pendingWakes(), 0u);
}

TEST_F(WidgetHostTest, EachPolicyGivesItsReloadsOverADay) {
    struct Case {
        const char* name;
        std::function<JsonValue(Date)> timeline;
        std::vector<std::chrono::seconds> expected; // since the start
    };
    const std::vector<Case> cases{
        {"after 4 hours",
         [](Date now) { return timelineJson({now}, afterPolicy(now + 4h)); },
         {0h, 4h, 8h, 12h, 16h, 20h}},
        {"at the end of entries every 6 hours",
         [](Date now) {
             // atEnd reloads at the last entry's date, here 6 h after each answer.
             return timelineJson({now, now + 3h, now + 6h}, {{"kind", "atEnd"}});
         },
         {0h, 6h, 12h, 18h}},
        {"never",
         [](Date now) {
             return timelineJson({now, now + 12h}, {{"kind", "never"}});
         },
         {0h}},
        {"after a date already past",
         [](Date now) {
             // An answer that asks for a reload before it was made is asked
             // again after the least interval, not in a loop.
             return timelineJson({now}, now == start ? afterPolicy(now - 1h) : JsonValue{{"kind", "never"}});
         },
         {0h, KindSchedule::minimumPolicyInterval}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The old host goes first, since it refers to the clock and extension that are replaced
        // next.
        m_host.reset();
        m_clock = ManualHostClock(start);
        m_extension = ScriptedExtension();
        makeHost();
        // Ends one second short of a day, so a reload due at exactly 24 h is not counted.
        const auto asked = runAnswering(start + 24h - 1s, testCase.timeline);
        std::vector<Date> expected;
        for (auto offset : testCase.expected)
            expected.push_back(start + offset);
        EXPECT_EQ(asked, expected);
    }
}

TEST_F(WidgetHostTest, AReloadAskedForDuringARequestComesAfterItsAnswer) {
    makeHost();
    m_host->reloadAll();
    // A second ask while a request is pending sends nothing more.
    m_host->reloadAll();
    EXPECT_EQ(m_extension.pending.size(), 1u);
    m_extension.answer(timelineJson({start}, {{"kind", "never"}}));
    // Both asks made during the first request come to one more request.
    ASSERT_EQ(m_extension.pending.size(), 1u);
    m_extension.answer(timelineJson({start}, {{"kind", "never"}}));
    EXPECT_TRUE(m_extension.pending.empty());
    // Once nothing is pending, an ask sends a request at once.
    m_host->reloadAll();
    EXPECT_EQ(m_extension.pending.size(), 1u);
}

TEST_F(WidgetHostTest, AFailingExtensionIsAskedAgainWithBackoffWhileTheLastTimelineStays) {
    makeHost(Backoff{2s, 30s});
    // The timeline shows e0 and reloads at 1 h; the failures below answer that reload.
    m_extension.answer(timelineJson({start}, afterPolicy(start + 1h)));
    m_clock.advanceTo(start + 1h);
    ASSERT_EQ(m_extension.pending.size(), 1u);

    std::vector<std::chrono::seconds> retries;
    for (int failure = 0; failure < 6; ++failure) {
        const auto failedAt = m_clock.now();
        m_extension.answer(std::unexpected("the extension did not answer within 30 s"));
        EXPECT_EQ(m_output->lastLabel(), "e0");
        EXPECT_EQ(m_output->shown.back().widget.error, "the extension did not answer within 30 s");
        EXPECT_EQ(m_host->schedule(kind)->nextReload()->reason, ReloadReason::backoff);
        // Advances one second at a time until the retry is sent, so each delay is measured to the
        // second.
        while (m_extension.pending.empty())
            m_clock.advance(1s);
        retries.push_back(std::chrono::duration_cast<std::chrono::seconds>(m_clock.now() - failedAt));
    }
    // Delays double from 2 s and are capped at 30 s: 2, 4, 8, 16, then 32 capped to 30, then 30
    // again.
    EXPECT_EQ(retries, (std::vector<std::chrono::seconds>{2s, 4s, 8s, 16s, 30s, 30s}));
    EXPECT_NE(m_host->status().find("(6 in a row)"), std::string::npos) << m_host->status();

    // A good answer clears both the shown error and the failure count.
    m_extension.answer(timelineJson({m_clock.now()}, {{"kind", "never"}}));
    EXPECT_EQ(m_output->shown.back().widget.error, "");
    EXPECT_EQ(m_host->schedule(kind)->failuresInRow(), 0u);
    EXPECT_NE(m_host->status().find("last error: none"), std::string::npos);
}

TEST_F(WidgetHostTest, ABackoffNeverWaitsPastTheKeptTimelinesReload) {
    makeHost(Backoff{10min, 1h});
    m_extension.answer(timelineJson({start}, afterPolicy(start + 1h)));
    m_host->reloadAll();
    struct Step {
        std::chrono::minutes next;
        ReloadReason reason;
    };
    // 10 and 20 minutes of backoff; the 40 that would follow end at the
    // policy's own reload; past it, backoff alone counts (80, at most 60).
    const std::vector<Step> steps{{10min, ReloadReason::backoff},
                                  {30min, ReloadReason::backoff},
                                  {60min, ReloadReason::policy},
                                  {120min, ReloadReason::backoff}};
    for (const auto& step : steps) {
        ASSERT_EQ(m_extension.pending.size(), 1u);
        m_extension.answer(std::unexpected("the extension stopped"));
        const auto next = m_host->schedule(kind)->nextReload();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->date, start + step.next);
        EXPECT_EQ(next->reason, step.reason);
        // Reaching the reload's date fires it and sends the request the next step fails.
        m_clock.advanceTo(next->date);
    }
}

TEST_F(WidgetHostTest, AMalformedAnswerIsAFailure) {
    // Each answer breaks one rule. In order: null, an array, no entries, an unreadable date, a
    // non-object entry, no policy, an unknown policy kind, an after policy with no date, and one
    // entry more than maximumTimelineEntries.
    const std::vector<JsonValue> answers{
        nullptr,
        JsonValue::array(),
        JsonValue{{"entries", JsonValue::array()}, {"policy", {{"kind", "never"}}}},
        JsonValue{{"entries", {{{"date", "yesterday"}}}}, {"policy", {{"kind", "never"}}}},
        JsonValue{{"entries", {42}}, {"policy", {{"kind", "never"}}}},
        JsonValue{{"entries", {entryJson(start, "x")}}},
        JsonValue{{"entries", {entryJson(start, "x")}}, {"policy", {{"kind", "sometimes"}}}},
        JsonValue{{"entries", {entryJson(start, "x")}}, {"policy", {{"kind", "after"}}}},
        JsonValue{
            {"entries", JsonValue(std::vector<JsonValue>(maximumTimelineEntries + 1, entryJson(start, "x")))},
            {"policy", {{"kind", "never"}}}},
    };
    for (const auto& answer : answers) {
        // The trace is cut to 200 characters because the last answer is long.
        SCOPED_TRACE(answer.dump().substr(0, 200));
        EXPECT_FALSE(parseTimelineAnswer(answer));
    }
    makeHost();
    // Through the host, the unreadable-date answer counts as one failure and sets an error.
    m_extension.answer(answers[3]);
    EXPECT_EQ(m_host->schedule(kind)->failuresInRow(), 1u);
    EXPECT_FALSE(m_host->schedule(kind)->lastError().empty());
}

TEST_F(WidgetHostTest, AWallClockChangeIsFollowed) {
    makeHost();
    m_extension.answer(timelineJson({start, start + 2h}, afterPolicy(start + 4h)));
    // Set forward past both dates at once: the later entry shows and the reload comes.
    m_clock.jumpTo(start + 5h);
    EXPECT_EQ(m_output->lastLabel(), "e1");
    EXPECT_EQ(m_extension.pending.size(), 1u);
    m_extension.answer(timelineJson({start + 5h, start + 6h}, afterPolicy(start + 9h)));
    // Set back before the new timeline's entries: its first entry stays shown
    // and the wakes are set anew from the new time.
    m_clock.jumpTo(start);
    EXPECT_EQ(m_output->lastLabel(), "e0");
    // The wakes were set anew from start, so the new e1 shows at start + 6h, and the reload at
    // start + 9h has not yet come.
    m_clock.advanceTo(start + 6h);
    EXPECT_EQ(m_output->lastLabel(), "e1");
    EXPECT_TRUE(m_extension.pending.empty());
}

} // namespace
