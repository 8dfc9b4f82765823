#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

// Writes one PNG of each kind of alert the library shows, presented over a
// small sample screen and rendered at the screen's scale. Gives the files
// written, or what went wrong.
std::expected<std::vector<std::filesystem::path>, std::string>
writeAlertPreviews(const std::filesystem::path& folder);
