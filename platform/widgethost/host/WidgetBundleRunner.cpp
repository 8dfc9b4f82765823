/*
 * Parses the command line into one HostRequest, hands it to a BundleHost built from the bundle,
 * and prints the answer as JSON. All subcommand options write into the same request, so only the
 * chosen command's fields get set; serve instead hands the host to RequestServer. Exit codes are 0
 * for success or help, 2 for a command line that does not parse, and 1 when the host cannot
 * answer.
 */
#include "platform/widgethost/host/WidgetBundleRunner.h"

#include "platform/foundation/process/StandardOutput.h"
#include "platform/widgethost/host/BundleHost.h"
#include "platform/widgethost/host/RequestServer.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

namespace widgethost {

int WidgetBundleRunner::run(const WidgetBundle& bundle, int argc, char** argv) {
    // With an empty argv the name falls back to "widget"; otherwise messages are prefixed with
    // only the file name of argv[0], so /x/y/w prints "w: ...".
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "widget";
    CLI::App app{"Answers the widget host's requests for the widgets of this extension.", program};
    // Exactly one subcommand must be given; none or two is a parse error, which lets the command
    // loop below find a single match.
    app.require_subcommand(1);
    // --pretty is accepted after the command as well.
    app.fallthrough();
    bool pretty = false;
    app.add_flag("--pretty", pretty, "Indent the JSON answer");

    HostRequest request;
    auto kindOption = [&](CLI::App* command) {
        command->add_option("--kind", request.kind, "The widget's kind")->required();
    };
    auto scaleOption = [&](CLI::App* command) {
        // An out-of-range --scale fails parsing and exits with 2 before any host is built.
        command->add_option("--scale", request.scale, "Pixels per point")
            ->check(CLI::Range(minimumScale, maximumScale));
    };
    auto* widgets = app.add_subcommand("widgets", "List the bundle's widgets");
    auto* placeholder = app.add_subcommand("placeholder", "Print the placeholder entry of a widget");
    kindOption(placeholder);
    auto* snapshot = app.add_subcommand("snapshot", "Print a snapshot entry of a widget");
    kindOption(snapshot);
    snapshot->add_flag("--preview", request.preview, "Ask for the widget gallery's preview");
    auto* timeline = app.add_subcommand("timeline", "Print a widget's timeline");
    kindOption(timeline);
    timeline->add_option("--render", request.renderPath, "Write the first entry as a PNG image");
    scaleOption(timeline);
    auto* render = app.add_subcommand("render", "Draw an entry given as JSON into a PNG image");
    kindOption(render);
    render->add_option("--entry", request.entryPath, "The entry, as JSON")->required();
    render->add_option("--out", request.outPath, "The PNG file to write")->required();
    scaleOption(render);
    auto* serve = app.add_subcommand("serve", "Answer requests given as JSON lines on standard input");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help requests arrive as parse errors with exit code 0; app.exit prints them and returns
        // that code.
        if (error.get_exit_code() == 0)
            return app.exit(error);
        std::cerr << program << ": " << error.what() << '\n';
        return 2;
    }

    BundleHost host(bundle);
    // serve ignores `request`, because RequestServer reads its requests from standard input.
    if (serve->parsed())
        return RequestServer::serveStandardStreams(host);

    const std::pair<CLI::App*, HostCommand> commands[] = {{widgets, HostCommand::widgets},
                                                          {placeholder, HostCommand::placeholder},
                                                          {snapshot, HostCommand::snapshot},
                                                          {timeline, HostCommand::timeline},
                                                          {render, HostCommand::render}};
    // Only the one parsed subcommand matches, so `request.command` is set exactly once.
    for (const auto& [command, name] : commands) {
        if (command->parsed())
            request.command = name;
    }
    auto answer = host.answer(request);
    if (!answer) {
        std::cerr << program << ": " << answer.error() << '\n';
        return 1;
    }
    // A successful answer may hold no JSON; then nothing is printed and the exit code is still 0.
    // Indent 2 comes from --pretty, and -1 gives a single line; invalid UTF-8 is replaced instead
    // of throwing.
    if (*answer)
        foundation::printLine((*answer)->dump(pretty ? 2 : -1, ' ', false,
                                              foundation::OrderedJsonValue::error_handler_t::replace));
    return 0;
}

} // namespace widgethost
