#pragma once

#include "app/dewdrop-host/core/HostConfig.h"

namespace dewdrophost {

// Runs the host until SIGTERM or SIGINT: the extension's `serve`, the kinds'
// schedules, the outputs, the control socket and the watchers, on the GLib
// main loop. Returns the process's exit code.
int runHost(const HostConfig& config);

} // namespace dewdrophost
