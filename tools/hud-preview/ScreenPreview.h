#pragma once

#include <filesystem>

namespace hudpreview {

// Writes the HUD in the house style with a two-line status over a sample
// screen of the application; returns the file written.
std::filesystem::path writeHUDOverScreen(const std::filesystem::path& folder);

} // namespace hudpreview
