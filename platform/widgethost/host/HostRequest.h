#pragma once

#include "platform/foundation/Export.h"

#include <string>
#include <string_view>

namespace widgethost {

// What the host can ask of an extension's bundle.
enum class HostCommand { widgets, placeholder, snapshot, timeline, render };

// One request of the host, however it arrived (a command line or a line of
// `serve`). Paths are empty when not given.
struct HostRequest {
    // What the host is asked to do.
    HostCommand command = HostCommand::widgets;
    // The widget kind it is about.
    std::string kind;
    // snapshot: the entry is for the widget gallery's preview.
    bool preview = false;
    // timeline: where to write the first entry as a PNG image.
    std::string renderPath;
    // render: the entry as a JSON file, and the PNG file to write.
    std::string entryPath;
    // Where a rendered image is written.
    std::string outPath;
    // Pixels per point of a drawn entry.
    double scale = 3;
};

// The range of scales the host draws at; outside it an image is either
// unreadably small or needlessly large.
inline constexpr double minimumScale = 0.25;
// The largest rendering scale a request may ask for.
inline constexpr double maximumScale = 8.0;

// The command as written on the command line.
PLATFORM_API std::string_view commandName(HostCommand command);

} // namespace widgethost
