#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/formats/Json.h"
#include "platform/widgethost/host/HostRequest.h"
#include "platform/widgethost/host/Widget.h"

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace widgethost {

class AssetCatalog;

// The host's side of one extension: answers requests against the bundle's
// widgets. The command line answers one request with it, `serve` many, so
// what outlives a request (the configurations, the decoded image assets)
// is made once.
//
//     BundleHost host(bundle);
//     auto answer = host.answer({.command = HostCommand::timeline, .kind = "lockScreenCircularWidget"});
//     // *answer: {"entries": [...], "policy": {...}}; an error says why there is none.
//
// A request that only writes a file (render) answers no JSON.
class PLATFORM_API BundleHost {
public:
    // A request's answer: the JSON to write (none for nothing), or why it failed.
    using Answer = std::expected<std::optional<foundation::OrderedJsonValue>, std::string>;

    // A host for `bundle`, whose widgets it answers for.
    explicit BundleHost(const WidgetBundle& bundle);

    // Runs the main loop while a provider works; call on the main thread.
    Answer answer(const HostRequest& request);

private:
    std::expected<const WidgetConfiguration*, std::string> configuration(const std::string& kind) const;
    foundation::OrderedJsonValue widgets() const;
    const std::shared_ptr<const AssetCatalog>& assets();

    std::vector<WidgetConfiguration> m_configurations;
    std::shared_ptr<const AssetCatalog> m_assets;
};

} // namespace widgethost
