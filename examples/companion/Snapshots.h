#pragma once

#include "Companion.h"

#include <filesystem>

namespace companion {

// Shows each screen of the app in turn, without a display, and writes each
// as a PNG into `folder`, printing the file names: the home screen, the HUD
// with an indicator, an alert, the pushed plant screen and, when the browser
// engine runs, the web view screen. Returns whether every picture was written.
bool writeSnapshots(Companion& app, const std::filesystem::path& folder);

} // namespace companion
