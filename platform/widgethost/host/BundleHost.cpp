/*
 * Answers host requests about a bundle's widgets: a list of kinds and families, a provider's
 * placeholder, snapshot or timeline encoded as JSON, and PNG drawings of an entry. Configurations
 * are taken from the bundle when the host is built and are looked up by kind. The asset catalog is
 * created from the main bundle the first time something is drawn and reused after that. Providers
 * answer through completions, so awaitProvider runs the main loop until an answer arrives or the
 * five-minute limit passes. A failure at any step comes back as the answer's unexpected text.
 */
#include "platform/widgethost/host/BundleHost.h"

#include "platform/foundation/files/Bundle.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/widgethost/host/EntryFile.h"
#include "platform/widgethost/host/EntryRenderer.h"
#include "platform/widgethost/host/Iso8601.h"
#include "platform/widgethost/render/AssetCatalog.h"

#include <fmt/format.h>

namespace widgethost {

namespace {

// How long the host waits for a provider that fetches over the network.
constexpr auto answerLimit = std::chrono::minutes(5);

using Json = foundation::OrderedJsonValue;

// An "after" policy carries its date in ISO 8601; a kind outside the switch gives an empty value.
Json policyJson(const TimelineReloadPolicy& policy) {
    switch (policy.kind()) {
    case TimelineReloadPolicy::Kind::after:
        return Json{{"kind", "after"}, {"date", iso8601(*policy.date())}};
    case TimelineReloadPolicy::Kind::atEnd:
        return Json{{"kind", "atEnd"}};
    case TimelineReloadPolicy::Kind::never:
        return Json{{"kind", "never"}};
    }
    return Json{};
}

// Always uses the configuration's first listed family, with that family's display size.
TimelineProviderContext context(const WidgetConfiguration& configuration, bool preview) {
    const WidgetFamily family = configuration.families().front();
    return {family, preview, displaySize(family)};
}

// Waits on the main loop for a provider's completion. The answer lives in a
// shared slot: a completion that comes after the host gave up must not write
// into a request that is gone (in `serve` the process goes on).
template <typename Value>
std::expected<Value, std::string> awaitProvider(const std::function<void(std::function<void(Value)>)>& ask,
                                                const std::string& missing) {
    auto slot = std::make_shared<std::optional<Value>>();
    ask([slot](Value value) { *slot = std::move(value); });
    // A provider that completes synchronously has already filled the slot, so the loop is not run.
    // If the limit passes first, the missing text is returned and a late answer goes only into the
    // slot.
    if (!slot->has_value() &&
        !foundation::RunLoop::main().runUntil([&slot] { return slot->has_value(); }, answerLimit))
        return std::unexpected(missing);
    return std::move(**slot);
}

} // namespace

BundleHost::BundleHost(const WidgetBundle& bundle) {
    for (const auto& widget : bundle.body())
        m_configurations.push_back(widget->body());
}

// The error names every known kind, for example: no widget of kind "x" (kinds: a, b).
std::expected<const WidgetConfiguration*, std::string>
BundleHost::configuration(const std::string& kind) const {
    std::string kinds;
    for (const auto& configuration : m_configurations) {
        if (configuration.kind() == kind)
            return &configuration;
        kinds += (kinds.empty() ? "" : ", ") + configuration.kind();
    }
    return std::unexpected(fmt::format("no widget of kind \"{}\" (kinds: {})", kind, kinds));
}

// Gives one entry per kind and family pair, so a widget with two families appears twice.
Json BundleHost::widgets() const {
    Json list = Json::array();
    for (const auto& configuration : m_configurations) {
        for (auto family : configuration.families()) {
            list.push_back(Json{{"kind", configuration.kind()},
                                {"family", familyName(family)},
                                {"displayName", configuration.displayName()},
                                {"description", configuration.descriptionText()}});
        }
    }
    return list;
}

const std::shared_ptr<const AssetCatalog>& BundleHost::assets() {
    if (!m_assets)
        m_assets = AssetCatalog::create(foundation::Bundle::main());
    return m_assets;
}

// The widget list needs no kind, so it is answered before the lookup. This makes the widgets case
// in the switch below unreachable.
BundleHost::Answer BundleHost::answer(const HostRequest& request) {
    if (request.command == HostCommand::widgets)
        return widgets();

    auto found = configuration(request.kind);
    if (!found)
        return std::unexpected(found.error());
    const WidgetConfiguration& widget = **found;
    const auto& operations = widget.operations();

    switch (request.command) {
    case HostCommand::widgets:
        break;
    case HostCommand::placeholder:
        return widget.encode(operations.placeholder(context(widget, false)));
    case HostCommand::snapshot: {
        auto entry = awaitProvider<AnyEntry>(
            [&](auto completion) { operations.snapshot(context(widget, request.preview), completion); },
            "the widget's provider gave no snapshot");
        if (!entry)
            return std::unexpected(entry.error());
        return widget.encode(*entry);
    }
    case HostCommand::timeline: {
        auto timeline = awaitProvider<Timeline<AnyEntry>>(
            [&](auto completion) { operations.timeline(context(widget, false), completion); },
            "the widget's provider gave no timeline");
        if (!timeline)
            return std::unexpected(timeline.error());
        Json entries = Json::array();
        for (const auto& entry : timeline->entries)
            entries.push_back(widget.encode(entry));
        // Only the timeline's first entry is drawn, and only when a render path is given; an empty
        // timeline is an error in that case.
        if (!request.renderPath.empty()) {
            if (timeline->entries.empty())
                return std::unexpected("the timeline has no entry to render");
            auto image = drawEntry(widget, timeline->entries.front(), assets(), request.scale);
            if (auto written = image.writePNG(request.renderPath); !written)
                return std::unexpected(written.error());
        }
        return Json{{"entries", entries}, {"policy", policyJson(timeline->policy)}};
    }
    // Decodes the entry file with the widget's own decoder, then draws it. On success it answers
    // with no value rather than with JSON.
    case HostCommand::render: {
        auto json = readEntryFile(request.entryPath);
        if (!json)
            return std::unexpected(json.error());
        auto entry = widget.decode(*json);
        if (!entry)
            return std::unexpected(fmt::format("{}: {}", request.entryPath, entry.error()));
        auto image = drawEntry(widget, *entry, assets(), request.scale);
        if (auto written = image.writePNG(request.outPath); !written)
            return std::unexpected(written.error());
        return std::nullopt;
    }
    }
    // Reached only for a command value that the switch does not list.
    return std::unexpected("unknown command");
}

} // namespace widgethost
