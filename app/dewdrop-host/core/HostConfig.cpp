/*
 * Turns the text of host.conf into a HostConfig laid over a base. The text is read line by line;
 * each key = value line goes to apply, which checks the value with the matching parser and
 * overwrites the field. The first bad line stops the read with an error that names its line
 * number. readHostConfig feeds the file's bytes through the same path and treats a missing file as
 * the defaults; defaultConfigPath says where that file is looked for.
 */
#include "app/dewdrop-host/core/HostConfig.h"

#include "app/dewdrop-host/core/KindName.h"
#include "platform/foundation/files/FileSystem.h"
#include "platform/foundation/process/Environment.h"
#include "platform/widgethost/host/HostRequest.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace dewdrophost {

namespace {

// Only spaces, tabs and carriage returns are stripped, so lines ending in CRLF read like LF lines.
// A line of nothing but these becomes empty.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::expected<bool, std::string> parseSwitch(std::string_view value) {
    if (value == "on" || value == "yes" || value == "true")
        return true;
    if (value == "off" || value == "no" || value == "false")
        return false;
    return std::unexpected("expected on or off");
}

// The list is split on commas, and each item must be a kind name. "a,,b" fails on the empty middle
// item, while a trailing comma as in "a," is accepted because the loop ends on the empty rest.
// Duplicates are kept, and a 17th kind is refused.
std::expected<std::vector<std::string>, std::string> parseKinds(std::string_view value) {
    std::vector<std::string> kinds;
    while (!value.empty()) {
        const auto comma = value.find(',');
        const auto kind = trimmed(value.substr(0, comma));
        if (!isKindName(kind))
            return std::unexpected("a kind is a plain name of letters, digits, '.', '_' or '-'");
        if (kinds.size() == maximumKinds)
            return std::unexpected(fmt::format("at most {} kinds", maximumKinds));
        kinds.emplace_back(kind);
        value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
    }
    if (kinds.empty())
        return std::unexpected("no kind");
    return kinds;
}

std::expected<double, std::string> parseScale(std::string_view value) {
    double scale = 0;
    // from_chars must consume the whole value, so leading spaces, a '+' or trailing text fail. It
    // accepts "inf" and "nan", which isfinite then rejects before the range check.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(scale) ||
        scale < widgethost::minimumScale || scale > widgethost::maximumScale)
        return std::unexpected(fmt::format("expected a number from {} to {}", widgethost::minimumScale,
                                           widgethost::maximumScale));
    return scale;
}

std::expected<void, std::string> apply(HostConfig& config, std::string_view key, std::string_view value) {
    // The field is written only when parsing succeeded. A key given twice therefore ends with the
    // later line's value.
    const auto set = [](auto parsed, auto& field) -> std::expected<void, std::string> {
        if (!parsed)
            return std::unexpected(parsed.error());
        field = std::move(*parsed);
        return {};
    };
    if (key == "bundle") {
        // Only an absolute path is taken; a relative one would depend on the host's working
        // directory.
        if (value.empty() || value.front() != '/')
            return std::unexpected("expected an absolute path");
        config.bundle = std::filesystem::path(value);
        return {};
    }
    if (key == "kinds")
        return set(parseKinds(value), config.kinds);
    if (key == "png")
        return set(parseSwitch(value), config.png);
    if (key == "bar")
        return set(parseSwitch(value), config.bar);
    if (key == "window")
        return set(parseSwitch(value), config.window);
    if (key == "bar-kind") {
        if (!isKindName(value))
            return std::unexpected("a kind is a plain name of letters, digits, '.', '_' or '-'");
        config.barKind = std::string(value);
        return {};
    }
    if (key == "scale")
        return set(parseScale(value), config.scale);
    return std::unexpected("unknown key");
}

} // namespace

std::expected<HostConfig, std::string> parseHostConfig(std::string_view text, HostConfig base) {
    // The size and NUL checks run before any line is looked at, so an oversized or binary file is
    // refused as a whole.
    if (text.size() > maximumConfigFileSize)
        return std::unexpected(fmt::format("longer than {} bytes", maximumConfigFileSize));
    if (text.find('\0') != std::string_view::npos)
        return std::unexpected("not a text file");
    HostConfig config = std::move(base);
    std::size_t number = 0;
    while (!text.empty()) {
        // The line number counts blank and comment lines too, so it matches the line in the file.
        ++number;
        const auto end = text.find('\n');
        auto line = trimmed(text.substr(0, end));
        // A final line without a newline is still read, and a trailing newline adds no extra line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        // A comment may follow a value.
        if (const auto hash = line.find(" #"); hash != std::string_view::npos)
            line = trimmed(line.substr(0, hash));
        // The first '=' splits key from value, so the value may itself hold '='.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            return std::unexpected(fmt::format("line {}: expected key = value", number));
        const auto key = trimmed(line.substr(0, equals));
        if (auto applied = apply(config, key, trimmed(line.substr(equals + 1))); !applied)
            return std::unexpected(
                fmt::format("line {}: {}: {}", number, std::string(key.substr(0, 32)), applied.error()));
    }
    return config;
}

std::expected<HostConfig, std::string> readHostConfig(const std::filesystem::path& path) {
    const auto bytes = foundation::readRegularFile(path, maximumConfigFileSize);
    // Only a missing file falls back to the defaults. Any other read failure, including a file
    // that is too large, is an error.
    if (!bytes && bytes.error() == foundation::FileReadError::missing)
        return HostConfig{};
    if (!bytes)
        return std::unexpected(
            fmt::format("{}: not a regular file of at most {} bytes", path.string(), maximumConfigFileSize));
    auto config =
        parseHostConfig(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!config)
        return std::unexpected(path.string() + ": " + config.error());
    return config;
}

std::filesystem::path defaultConfigPath() {
    // XDG_CONFIG_HOME counts only when it is an absolute path. Without HOME the fallback is
    // /.config/dewdrop/host.conf.
    if (auto xdg = foundation::environmentValue("XDG_CONFIG_HOME");
        xdg && !xdg->empty() && xdg->front() == '/')
        return std::filesystem::path(*xdg) / "dewdrop" / "host.conf";
    return std::filesystem::path(foundation::environmentValue("HOME").value_or("/")) / ".config" / "dewdrop" /
           "host.conf";
}

} // namespace dewdrophost
