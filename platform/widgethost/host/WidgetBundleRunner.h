#pragma once

#include "platform/foundation/Export.h"
#include "platform/widgethost/host/Widget.h"

namespace widgethost {

// The host as a command line: an extension's entry point hands its bundle to
// `run`, which answers one request and returns the process's exit code.
//
//   widgets                                    the bundle's widgets, in order
//   placeholder --kind K                       one placeholder entry
//   snapshot --kind K [--preview]              one snapshot entry
//   timeline --kind K [--render F.png] [--scale N]
//   render --kind K --entry E.json --out F.png [--scale N]
//   serve                                      the requests above as JSON lines
//                                              on standard input (RequestServer)
//
// Answers are JSON on standard output; a request that cannot be served gets
// one line on standard error and a non-zero exit code. Images come from the
// extension's bundle, the directory that holds the executable.
class PLATFORM_API WidgetBundleRunner {
public:
    // Runs the command line `argv` for `bundle`; returns the exit status.
    static int run(const WidgetBundle& bundle, int argc, char** argv);
};

} // namespace widgethost
