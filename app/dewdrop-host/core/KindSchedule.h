#pragma once

#include "app/dewdrop-host/core/Backoff.h"
#include "app/dewdrop-host/core/HostTimeline.h"

#include <optional>
#include <string>
#include <string_view>

namespace dewdrophost {

// Why the next timeline is asked for.
enum class ReloadReason {
    start,     // nothing asked yet
    policy,    // the timeline's reload policy
    backoff,   // the extension failed; asking again
    requested, // a reload-all: the companion app, the network, resume, the user
};

std::string_view reasonName(ReloadReason reason);

struct PlannedReload {
    foundation::Date date;
    ReloadReason reason;
};

// What one widget kind shows when and when its timeline is asked for again,
// as a function of the answers and events it is told of and the time it is
// given. It reads no clock and sets no timer: its driver asks it what is due
// at "now" and when to wake next, so it is tested by handing it dates.
class KindSchedule {
public:
    explicit KindSchedule(Backoff backoff = {})
        : m_backoff(backoff) {}

    // A policy never asks again sooner than this after its answer came: an
    // extension that answers with a date already past is not asked in a loop.
    static constexpr std::chrono::seconds minimumPolicyInterval{1};

    // The extension answered a timeline: it is shown, its policy rules.
    void timelineReceived(HostTimeline timeline, foundation::Date now);
    // The extension did not answer usefully: the last timeline stays, and the
    // next try comes after a backoff, never later than that timeline's own reload.
    void reloadFailed(std::string error, foundation::Date now);
    // Asks for a reload at once. One asked for while a request is out is
    // kept for after its answer, so what changed meanwhile is not missed.
    void reloadRequested(foundation::Date now);
    // The driver sent the request for the next timeline.
    void reloadStarted();

    bool reloadInFlight() const { return m_inFlight; }
    // Whether a request is due at `now` (and none is out).
    bool reloadDue(foundation::Date now) const;
    // The next reload; none when the policy is `never` and nothing asked for one.
    std::optional<PlannedReload> nextReload() const;
    // When the driver must look again: the next reload or the next entry.
    std::optional<foundation::Date> nextWake(foundation::Date now) const;

    const HostTimeline* timeline() const { return m_timeline ? &*m_timeline : nullptr; }
    const HostEntry* entryAt(foundation::Date now) const;
    const std::string& lastError() const { return m_lastError; }
    unsigned failuresInRow() const { return m_failures; }

private:
    Backoff m_backoff;
    std::optional<HostTimeline> m_timeline;
    std::optional<PlannedReload> m_planned{PlannedReload{foundation::Date::min(), ReloadReason::start}};
    bool m_inFlight = false;
    bool m_requestedDuringFlight = false;
    unsigned m_failures = 0;
    std::string m_lastError;
};

} // namespace dewdrophost
