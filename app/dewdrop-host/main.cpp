/*
 * Parses the command line, then either sends one control command to a running host or starts a
 * host from the configuration file, with the command-line options laid over it.
 */
#include "app/dewdrop-host/core/HostConfig.h"
#include "app/dewdrop-host/glue/ControlSocket.h"
#include "app/dewdrop-host/glue/HostRun.h"
#include "platform/foundation/process/StandardDescriptors.h"

#include <CLI/CLI.hpp>
#include <iostream>

// dewdrop-host                 runs the host (see README: by hand, as a user service, in a bar)
// dewdrop-host reload          the running host reloads every timeline
// dewdrop-host status          the running host's state per kind
int main(int argc, char** argv) {
    // Done before anything opens a file, so a later descriptor cannot take the number of a closed
    // standard input, output or error.
    foundation::reopenClosedStandardDescriptors();
    CLI::App app{
        "Shows the Dewdrop widget on a Linux desktop: PNG files, a status-bar module, desktop windows"};
    std::string configPath = dewdrophost::defaultConfigPath().string();
    std::string bundle;
    std::vector<std::string> kinds;
    bool png = false;
    bool noPng = false;
    bool bar = false;
    bool window = false;
    std::string barKind;
    double scale = 0;
    app.add_option("--config", configPath, "The configuration file")->capture_default_str();
    app.add_option("--bundle", bundle, "The companion app's bundle (Demo.app)");
    app.add_option("--kind", kinds, "A widget kind to show (repeatable)");
    app.add_flag("--png", png, "PNG files under $XDG_RUNTIME_DIR/dewdrop/");
    app.add_flag("--no-png", noPng, "No PNG files");
    app.add_flag("--bar", bar, "Status-bar JSON lines on standard output");
    app.add_option("--bar-kind", barKind, "The kind the bar follows");
    app.add_flag("--window", window, "A desktop widget window per kind (and the PNG files it shows)");
    app.add_option("--scale", scale, "Pixels per point of the PNG files");
    auto* reload = app.add_subcommand("reload", "The running host reloads every timeline");
    auto* status =
        app.add_subcommand("status", "The running host's entry, next reload and last error per kind");
    // At most one subcommand is allowed; with none, the host itself runs.
    app.require_subcommand(0, 1);
    CLI11_PARSE(app, argc, argv);

    // The subcommands read no configuration: they only reach the control socket in the runtime
    // folder.
    if (reload->parsed() || status->parsed()) {
        const auto folder = dewdrophost::runtimeFolder();
        if (!folder) {
            std::cerr << "dewdrop-host: " << folder.error() << '\n';
            return 1;
        }
        const auto answer =
            dewdrophost::sendControlCommand(*folder / "control", reload->parsed() ? "reload" : "status");
        if (!answer) {
            std::cerr << "dewdrop-host: " << answer.error() << '\n';
            return 1;
        }
        std::cout << *answer;
        // A host's `error:` answer, as for an unknown command, becomes exit code 1.
        return answer->starts_with("error:") ? 1 : 0;
    }

    auto config = dewdrophost::readHostConfig(configPath);
    if (!config) {
        std::cerr << "dewdrop-host: " << config.error() << '\n';
        return 1;
    }
    // The command line overrides the file, each option checked as the file's is.
    std::string overrides;
    if (!bundle.empty())
        overrides += "bundle = " + bundle + "\n";
    if (!kinds.empty()) {
        overrides += "kinds = ";
        for (const auto& kind : kinds)
            overrides += kind + ",";
        overrides.back() = '\n';
    }
    // --no-png wins when both flags are given.
    if (png || noPng)
        overrides += std::string("png = ") + (noPng ? "off" : "on") + "\n";
    if (bar)
        overrides += "bar = on\n";
    if (window)
        overrides += "window = on\n";
    if (!barKind.empty())
        overrides += "bar-kind = " + barKind + "\n";
    // 0, the default, means no scale was given; std::to_string writes 1.5 as "1.500000".
    if (scale != 0)
        overrides += "scale = " + std::to_string(scale) + "\n";
    // A line break would add a setting line of its own, and a comma in a kind would split it in
    // two, so such values are refused before parsing.
    for (const auto& value : {bundle, barKind}) {
        if (value.find('\n') != std::string::npos) {
            std::cerr << "dewdrop-host: an option holds a line break\n";
            return 1;
        }
    }
    for (const auto& value : kinds) {
        if (value.find_first_of("\n,") != std::string::npos) {
            std::cerr << "dewdrop-host: a kind holds a line break or a comma\n";
            return 1;
        }
    }
    auto merged = dewdrophost::parseHostConfig(overrides, std::move(*config));
    if (!merged) {
        std::cerr << "dewdrop-host: command line: " << merged.error() << '\n';
        return 1;
    }
    return dewdrophost::runHost(*merged);
}
