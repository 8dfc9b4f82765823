#pragma once

#include "app/dewdrop-host/core/ExtensionChannel.h"
#include "app/dewdrop-host/core/HostClock.h"
#include "app/dewdrop-host/core/KindSchedule.h"
#include "app/dewdrop-host/core/ShownWidget.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dewdrophost {

// The host's logic for the kinds it shows: asks the extension for each kind's
// timeline, shows each entry from its date on, asks again when the schedule
// says so, and tells the outputs what changed. Time and the extension come in
// through their seams, so the whole of it runs under a test's hand.
//
//     auto host = WidgetHost::create(clock, extension, {"lockScreenCircularWidget"}, signedIn);
//     host->addOutput(barOutput);
//     host->start();
//     host->reloadAll(); // the companion app signed in
class WidgetHost : public std::enable_shared_from_this<WidgetHost> {
public:
    using SignedInProbe = std::function<bool()>;

    static std::shared_ptr<WidgetHost> create(HostClock& clock, ExtensionChannel& extension,
                                              std::vector<std::string> kinds, SignedInProbe signedIn,
                                              Backoff backoff = {});

    void addOutput(std::shared_ptr<HostOutput> output);
    void start();
    // Every kind asks for a new timeline now (the phone's reload-all).
    void reloadAll();
    // The extension's timelines are unknown to this host: tell `kind` only.
    void reload(const std::string& kind);

    // Per kind: the entry shown, the next reload and why, the last error.
    std::string status() const;

    const KindSchedule* schedule(const std::string& kind) const;
    const std::vector<std::string>& kinds() const { return m_kinds; }

private:
    struct KindState {
        KindSchedule schedule;
        std::unique_ptr<HostClock::Wake> wake;
        std::optional<ShownWidget> shown;
    };

    WidgetHost(HostClock& clock, ExtensionChannel& extension, std::vector<std::string> kinds,
               SignedInProbe signedIn, Backoff backoff);
    void evaluate(const std::string& kind);
    void ask(const std::string& kind);
    void answered(const std::string& kind, std::expected<foundation::JsonValue, std::string> answer);
    void publish(const std::string& kind, KindState& state);

    HostClock& m_clock;
    ExtensionChannel& m_extension;
    std::vector<std::string> m_kinds;
    SignedInProbe m_signedIn;
    std::map<std::string, KindState> m_states;
    std::vector<std::shared_ptr<HostOutput>> m_outputs;
};

} // namespace dewdrophost
