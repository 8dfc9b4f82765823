#include "platform/widgethost/host/WidgetBundleRunner.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/StandardOutput.h"
#include "platform/widgethost/host/EntryRenderer.h"
#include "platform/widgethost/host/Iso8601.h"

#include <CLI/CLI.hpp>
#include <expected>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <sstream>

namespace widgethost {

namespace {

// How long the host waits for a provider that fetches over the network.
constexpr auto answerLimit = std::chrono::minutes(5);

using Json = foundation::OrderedJsonValue;

std::string compact(const Json& json, bool pretty) {
    return json.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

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

// One request of the command line, against the bundle's widgets.
class Session {
public:
    explicit Session(const WidgetBundle& bundle) {
        for (const auto& widget : bundle.body())
            m_configurations.push_back(widget->body());
    }

    std::expected<const WidgetConfiguration*, std::string> configuration(const std::string& kind) const {
        std::string kinds;
        for (const auto& configuration : m_configurations) {
            if (configuration.kind() == kind)
                return &configuration;
            kinds += (kinds.empty() ? "" : ", ") + configuration.kind();
        }
        return std::unexpected(fmt::format("no widget of kind \"{}\" (kinds: {})", kind, kinds));
    }

    Json widgets() const {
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

    static TimelineProviderContext context(const WidgetConfiguration& configuration, bool preview) {
        const WidgetFamily family = configuration.families().front();
        return {family, preview, displaySize(family)};
    }

    static std::expected<AnyEntry, std::string> snapshot(const WidgetConfiguration& configuration,
                                                         bool preview) {
        std::optional<AnyEntry> answer;
        configuration.operations().snapshot(context(configuration, preview),
                                            [&](AnyEntry entry) { answer = std::move(entry); });
        if (!answer && !foundation::RunLoop::main().runUntil([&] { return answer.has_value(); }, answerLimit))
            return std::unexpected("the widget's provider gave no snapshot");
        return std::move(*answer);
    }

    static std::expected<Timeline<AnyEntry>, std::string> timeline(const WidgetConfiguration& configuration) {
        std::optional<Timeline<AnyEntry>> answer;
        configuration.operations().timeline(context(configuration, false), [&](Timeline<AnyEntry> timeline) {
            answer = std::move(timeline);
        });
        if (!answer && !foundation::RunLoop::main().runUntil([&] { return answer.has_value(); }, answerLimit))
            return std::unexpected("the widget's provider gave no timeline");
        return std::move(*answer);
    }

private:
    std::vector<WidgetConfiguration> m_configurations;
};

std::expected<foundation::JsonValue, std::string> readJsonFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::unexpected(fmt::format("cannot read {}", path));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    auto json = foundation::Json::parse(bytes.str());
    if (!json)
        return std::unexpected(fmt::format("{} is not JSON", path));
    return *json;
}

} // namespace

int WidgetBundleRunner::run(const WidgetBundle& bundle, int argc, char** argv) {
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "widget";
    CLI::App app{"Answers the widget host's requests for the widgets of this extension.", program};
    app.require_subcommand(1);
    // --pretty is accepted after the command as well.
    app.fallthrough();
    bool pretty = false;
    app.add_flag("--pretty", pretty, "Indent the JSON answer");

    std::string kind, renderPath, entryPath, outPath;
    double scale = 3;
    bool preview = false;
    auto kindOption = [&](CLI::App* command) {
        command->add_option("--kind", kind, "The widget's kind")->required();
    };
    auto scaleOption = [&](CLI::App* command) {
        command->add_option("--scale", scale, "Pixels per point")->check(CLI::Range(0.25, 8.0));
    };
    auto* widgets = app.add_subcommand("widgets", "List the bundle's widgets");
    auto* placeholder = app.add_subcommand("placeholder", "Print the placeholder entry of a widget");
    kindOption(placeholder);
    auto* snapshot = app.add_subcommand("snapshot", "Print a snapshot entry of a widget");
    kindOption(snapshot);
    snapshot->add_flag("--preview", preview, "Ask for the widget gallery's preview");
    auto* timeline = app.add_subcommand("timeline", "Print a widget's timeline");
    kindOption(timeline);
    timeline->add_option("--render", renderPath, "Write the first entry as a PNG image");
    scaleOption(timeline);
    auto* render = app.add_subcommand("render", "Draw an entry given as JSON into a PNG image");
    kindOption(render);
    render->add_option("--entry", entryPath, "The entry, as JSON")->required();
    render->add_option("--out", outPath, "The PNG file to write")->required();
    scaleOption(render);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0)
            return app.exit(error);
        std::cerr << program << ": " << error.what() << '\n';
        return 2;
    }

    Session session(bundle);
    auto fail = [&](const std::string& message) {
        std::cerr << program << ": " << message << '\n';
        return 1;
    };
    auto print = [&](const Json& json) {
        foundation::printLine(compact(json, pretty));
        return 0;
    };

    if (widgets->parsed())
        return print(session.widgets());

    auto configuration = session.configuration(kind);
    if (!configuration)
        return fail(configuration.error());
    const WidgetConfiguration& widget = **configuration;
    auto assets = AssetCatalog::create(foundation::Bundle::main());

    if (placeholder->parsed())
        return print(widget.encode(widget.operations().placeholder(Session::context(widget, false))));

    if (snapshot->parsed()) {
        auto entry = Session::snapshot(widget, preview);
        return entry ? print(widget.encode(*entry)) : fail(entry.error());
    }

    if (timeline->parsed()) {
        auto answer = Session::timeline(widget);
        if (!answer)
            return fail(answer.error());
        Json entries = Json::array();
        for (const auto& entry : answer->entries)
            entries.push_back(widget.encode(entry));
        if (!renderPath.empty()) {
            if (answer->entries.empty())
                return fail("the timeline has no entry to render");
            if (auto written = drawEntry(widget, answer->entries.front(), assets, scale).writePNG(renderPath);
                !written)
                return fail(written.error());
        }
        return print(Json{{"entries", entries}, {"policy", policyJson(answer->policy)}});
    }

    auto json = readJsonFile(entryPath);
    if (!json)
        return fail(json.error());
    auto entry = widget.decode(*json);
    if (!entry)
        return fail(fmt::format("{}: {}", entryPath, entry.error()));
    if (auto written = drawEntry(widget, *entry, assets, scale).writePNG(outPath); !written)
        return fail(written.error());
    return 0;
}

} // namespace widgethost
