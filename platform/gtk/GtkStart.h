#pragma once

#include <expected>
#include <string>

namespace gtk {

// Starts GTK on the process's display, or says why it cannot (no display, for
// one). Call it on the main thread before any other GTK call; later calls,
// from this module or another that links this library, find GTK started.
//
// Unless the caller chose a renderer (GSK_RENDERER), GTK draws with Cairo:
// on a display without a GPU its GL renderer runs in software, costing more
// start-up time and memory than it saves.
std::expected<void, std::string> start();

} // namespace gtk
