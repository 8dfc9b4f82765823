/*
 * Drives each kind through one loop: evaluate asks the extension when the kind's schedule says a
 * reload is due, publishes what the schedule shows now, and arms a clock wake at the schedule's
 * next moment, which calls evaluate again. ask sends a timeline command, and answered feeds the
 * parsed timeline or the error back into the schedule and then evaluates, so every answer
 * re-enters the same loop. Clock and extension callbacks hold only a weak pointer, so once the
 * host is destroyed they do nothing. Outputs are told only when what a kind shows differs from
 * what they were last told.
 */
#include "app/dewdrop-host/core/WidgetHost.h"

#include "platform/widgethost/host/Iso8601.h"

#include <fmt/format.h>

namespace dewdrophost {

// The constructor is private, so make_shared cannot reach it. The host must live in a shared_ptr,
// because weak_from_this in evaluate and ask would otherwise give an empty pointer.
std::shared_ptr<WidgetHost> WidgetHost::create(HostClock& clock, ExtensionChannel& extension,
                                               std::vector<std::string> kinds, SignedInProbe signedIn,
                                               Backoff backoff) {
    return std::shared_ptr<WidgetHost>(
        new WidgetHost(clock, extension, std::move(kinds), std::move(signedIn), backoff));
}

WidgetHost::WidgetHost(HostClock& clock, ExtensionChannel& extension, std::vector<std::string> kinds,
                       SignedInProbe signedIn, Backoff backoff)
    : m_clock(clock)
    , m_extension(extension)
    , m_kinds(std::move(kinds))
    , m_signedIn(std::move(signedIn)) {
    // Every kind gets its own schedule with the same backoff, no wake and nothing shown. A kind
    // listed twice keeps one state, because emplace does not replace an existing key.
    for (const auto& kind : m_kinds)
        m_states.emplace(kind, KindState{KindSchedule(backoff), nullptr, std::nullopt});
}

void WidgetHost::addOutput(std::shared_ptr<HostOutput> output) {
    m_outputs.push_back(std::move(output));
}

void WidgetHost::start() {
    // No request is made here directly: the first ask comes only if a fresh schedule reports a
    // reload as due.
    for (const auto& kind : m_kinds)
        evaluate(kind);
}

void WidgetHost::reloadAll() {
    for (const auto& kind : m_kinds)
        reload(kind);
}

void WidgetHost::reload(const std::string& kind) {
    const auto found = m_states.find(kind);
    // An unknown kind is ignored here, whereas m_states.at in evaluate would throw.
    if (found == m_states.end())
        return;
    found->second.schedule.reloadRequested(m_clock.now());
    evaluate(kind);
}

const KindSchedule* WidgetHost::schedule(const std::string& kind) const {
    const auto found = m_states.find(kind);
    return found == m_states.end() ? nullptr : &found->second.schedule;
}

void WidgetHost::evaluate(const std::string& kind) {
    auto& state = m_states.at(kind);
    const auto now = m_clock.now();
    if (state.schedule.reloadDue(now))
        ask(kind);
    publish(kind, state);
    // The previous wake handle is dropped before any new one is armed, so a kind holds at most
    // one. With no next wake, the kind waits for an answer or a reload call.
    state.wake.reset();
    if (const auto wake = state.schedule.nextWake(now)) {
        std::weak_ptr<WidgetHost> weak = weak_from_this();
        state.wake = m_clock.wakeAt(*wake, [weak, kind] {
            if (auto host = weak.lock())
                host->evaluate(kind);
        });
    }
}

void WidgetHost::ask(const std::string& kind) {
    // The request is marked as started in the schedule before it is sent, so the answer callback
    // always finds a schedule that expects it.
    m_states.at(kind).schedule.reloadStarted();
    std::weak_ptr<WidgetHost> weak = weak_from_this();
    m_extension.send(foundation::JsonValue{{"command", "timeline"}, {"kind", kind}},
                     [weak, kind](std::expected<foundation::JsonValue, std::string> answer) {
                         if (auto host = weak.lock())
                             host->answered(kind, std::move(answer));
                     });
}

void WidgetHost::answered(const std::string& kind, std::expected<foundation::JsonValue, std::string> answer) {
    auto& schedule = m_states.at(kind).schedule;
    // A channel error and a timeline that fails to parse take the same path: both reach
    // reloadFailed with their message.
    auto timeline = answer ? parseTimelineAnswer(*answer) : std::unexpected(answer.error());
    if (timeline)
        schedule.timelineReceived(std::move(*timeline), m_clock.now());
    else
        schedule.reloadFailed(timeline.error(), m_clock.now());
    evaluate(kind);
}

void WidgetHost::publish(const std::string& kind, KindState& state) {
    ShownWidget shown{
        .kind = kind, .error = state.schedule.lastError(), .signedIn = m_signedIn ? m_signedIn() : true};
    // With no entry due yet, entry stays empty and policy keeps its default of never. timeline()
    // is only read when an entry exists.
    if (const auto* entry = state.schedule.entryAt(m_clock.now())) {
        shown.entry = entry->json;
        shown.policy = state.schedule.timeline()->policy.kind();
    }
    // Comparing the whole ShownWidget, including error and signedIn, suppresses repeated shows.
    // The first publish of a kind always goes out, because shown starts empty.
    if (state.shown == shown)
        return;
    state.shown = shown;
    // An output may be slow or fail; each is told, whatever the others do.
    for (const auto& output : m_outputs)
        output->show(shown);
}

std::string WidgetHost::status() const {
    std::string text;
    const auto now = m_clock.now();
    for (const auto& kind : m_kinds) {
        const auto& schedule = m_states.at(kind).schedule;
        text += kind + "\n";
        if (const auto* entry = schedule.entryAt(now))
            text += fmt::format("  shown: entry of {}\n", widgethost::iso8601(entry->date));
        else
            text += "  shown: nothing yet\n";
        // A reload date already past prints "now" rather than a stale time. No next reload and
        // none in flight means only reload or reloadAll will ask again.
        if (schedule.reloadInFlight())
            text += "  next reload: asking now\n";
        else if (const auto reload = schedule.nextReload())
            text += fmt::format("  next reload: {} ({})\n",
                                reload->date <= now ? std::string("now") : widgethost::iso8601(reload->date),
                                reasonName(reload->reason));
        else
            text += "  next reload: when asked (policy never)\n";
        if (schedule.lastError().empty())
            text += "  last error: none\n";
        else
            text += fmt::format("  last error: {} ({} in a row)\n", schedule.lastError(),
                                schedule.failuresInRow());
    }
    return text;
}

} // namespace dewdrophost
