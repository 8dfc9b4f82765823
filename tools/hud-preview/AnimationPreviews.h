#pragma once

#include <filesystem>
#include <vector>

namespace hudpreview {

// Writes one contact sheet per indicator animation, per animated icon and for
// the progress ring into `folder`; returns the files written.
std::vector<std::filesystem::path> writeAnimationSheets(const std::filesystem::path& folder);

} // namespace hudpreview
