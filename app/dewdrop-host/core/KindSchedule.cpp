/*
 * Tracks one widget kind's timeline and its next reload as a state machine fed by events and given
 * dates. The driver calls reloadStarted when it sends a request, then timelineReceived or
 * reloadFailed with the answer. reloadRequested may come at any point. While a request is out, the
 * plan is hidden from reloadDue and nextReload, and a request made meanwhile is kept as a flag.
 * nextWake merges the next entry date with the planned reload.
 */
#include "app/dewdrop-host/core/KindSchedule.h"

#include <algorithm>

namespace dewdrophost {

std::string_view reasonName(ReloadReason reason) {
    switch (reason) {
    case ReloadReason::start:
        return "start";
    case ReloadReason::policy:
        return "policy";
    case ReloadReason::backoff:
        return "backoff";
    case ReloadReason::requested:
        return "requested";
    }
    return "unknown";
}

void KindSchedule::timelineReceived(HostTimeline timeline, foundation::Date now) {
    m_inFlight = false;
    m_failures = 0;
    m_lastError.clear();
    m_timeline = std::move(timeline);
    if (m_requestedDuringFlight) {
        m_requestedDuringFlight = false;
        // Date::min makes this request due at once, ahead of any policy date.
        m_planned = PlannedReload{foundation::Date::min(), ReloadReason::requested};
        return;
    }
    if (auto date = m_timeline->policyReloadDate())
        m_planned = PlannedReload{std::max(*date, now + minimumPolicyInterval), ReloadReason::policy};
    else
        m_planned.reset();
}

void KindSchedule::reloadFailed(std::string error, foundation::Date now) {
    m_inFlight = false;
    ++m_failures;
    m_lastError = std::move(error);
    if (m_requestedDuringFlight) {
        m_requestedDuringFlight = false;
        // A request made during the flight replaces the backoff, so it is retried at once.
        m_planned = PlannedReload{now, ReloadReason::requested};
        return;
    }
    // The delay follows the failures counted so far. With the default backoff, a third failure in
    // a row waits 8s unless a policy date comes sooner.
    PlannedReload retry{now + m_backoff.delay(m_failures), ReloadReason::backoff};
    // A policy date still ahead bounds the wait: the timeline kept is not
    // shown past its own reload because the extension failed once.
    if (const auto policyDate = m_timeline ? m_timeline->policyReloadDate() : std::nullopt;
        policyDate && *policyDate > now && *policyDate < retry.date)
        retry = PlannedReload{*policyDate, ReloadReason::policy};
    m_planned = retry;
}

void KindSchedule::reloadRequested(foundation::Date now) {
    if (m_inFlight) {
        // The current plan is left as it is; the flag turns into a plan when the answer arrives.
        m_requestedDuringFlight = true;
        return;
    }
    m_planned = PlannedReload{now, ReloadReason::requested};
}

void KindSchedule::reloadStarted() {
    m_inFlight = true;
    // Clearing the flag here means only requests made after the send are kept for later.
    m_requestedDuringFlight = false;
}

bool KindSchedule::reloadDue(foundation::Date now) const {
    return !m_inFlight && m_planned && m_planned->date <= now;
}

std::optional<PlannedReload> KindSchedule::nextReload() const {
    if (m_inFlight)
        return std::nullopt;
    return m_planned;
}

std::optional<foundation::Date> KindSchedule::nextWake(foundation::Date now) const {
    std::optional<foundation::Date> wake = m_timeline ? m_timeline->nextEntryDate(now) : std::nullopt;
    // Both sources are optional. With neither, there is nothing to wake for.
    if (const auto reload = nextReload())
        wake = wake ? std::min(*wake, reload->date) : reload->date;
    return wake;
}

const HostEntry* KindSchedule::entryAt(foundation::Date now) const {
    return m_timeline ? m_timeline->entryAt(now) : nullptr;
}

} // namespace dewdrophost
