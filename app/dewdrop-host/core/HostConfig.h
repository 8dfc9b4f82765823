#pragma once

#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dewdrophost {

// What the host shows and where. Read from `host.conf` in the user's
// configuration folder ($XDG_CONFIG_HOME/dewdrop/host.conf), then overridden
// by the command line. The file holds `key = value` lines; blank lines and
// lines starting with '#' are skipped:
//
//     # The companion app's bundle, with the extension at PlugIns/Dewdrop.appex.
//     bundle = /opt/garden/Demo.app
//     # The kinds shown, in order (the first is the bar's unless bar-kind says).
//     kinds = lockScreenRectangularWidget, lockScreenCircularWidget
//     png = on          # PNG files under $XDG_RUNTIME_DIR/dewdrop/ (on/off)
//     bar = off         # status-bar JSON lines on standard output (on/off)
//     window = off      # a desktop widget window per kind (on/off)
//     bar-kind = lockScreenCircularWidget
//     scale = 3         # pixels per point of the PNG files
//
// An unknown key, a malformed line or value is an error naming its line, so
// a mistake is not silently dropped.
struct HostConfig {
    std::optional<std::filesystem::path> bundle;
    std::vector<std::string> kinds{"lockScreenRectangularWidget", "lockScreenCircularWidget"};
    bool png = true;
    bool bar = false;
    bool window = false;
    std::optional<std::string> barKind;
    double scale = 3;

    // The kind the bar follows.
    const std::string& shownInBar() const { return barKind ? *barKind : kinds.front(); }
};

// A configuration file is small; a larger one is refused, not read.
inline constexpr std::size_t maximumConfigFileSize = 64 * 1024;
inline constexpr std::size_t maximumKinds = 16;

// Reads the file's text over `base`.
std::expected<HostConfig, std::string> parseHostConfig(std::string_view text, HostConfig base = {});

// Reads the file at `path` over the defaults; a missing file gives the
// defaults. Only a regular file of bounded size is read.
std::expected<HostConfig, std::string> readHostConfig(const std::filesystem::path& path);

// $XDG_CONFIG_HOME/dewdrop/host.conf, or ~/.config/dewdrop/host.conf.
std::filesystem::path defaultConfigPath();

} // namespace dewdrophost
