/*
 * Reads and writes a window's saved place as one line, "x y". parseWindowPlace accepts exactly two
 * decimal integers separated by one space, with an optional trailing line feed; windowPlaceText
 * writes that same form. The read and write functions wrap these around the file system, with a
 * size cap on reading and an atomic replace on writing.
 */
#include "app/dewdrop-host/core/WindowPlace.h"

#include "platform/foundation/files/FileSystem.h"
#include "platform/foundation/process/Environment.h"

#include <charconv>
#include <fmt/format.h>

namespace dewdrophost {

namespace {

// "x y" and a line feed, with room to spare; a longer file is not read.
constexpr std::size_t maximumPlaceFileSize = 64;

// from_chars takes an optional minus sign but no plus sign or leading space; an out-of-range value
// fails. On success, the view is advanced past the digits, so "12 -5" yields 12 and leaves " -5".
std::optional<int> parseCoordinate(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

} // namespace

std::optional<WindowPlace> parseWindowPlace(std::string_view text) {
    const auto x = parseCoordinate(text);
    if (!x || !text.starts_with(' '))
        return std::nullopt;
    text.remove_prefix(1);
    const auto y = parseCoordinate(text);
    // Traces: "12 -5\n" gives {12, -5}; "12  -5" fails at the second space; "12 -5 " fails on the
    // trailing space.
    if (!y || (text != "" && text != "\n"))
        return std::nullopt;
    return WindowPlace{*x, *y};
}

std::string windowPlaceText(WindowPlace place) {
    return fmt::format("{} {}\n", place.x, place.y);
}

std::optional<WindowPlace> readWindowPlace(const std::filesystem::path& file) {
    const auto bytes = foundation::readRegularFile(file, maximumPlaceFileSize);
    if (!bytes)
        return std::nullopt;
    return parseWindowPlace(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

bool writeWindowPlace(const std::filesystem::path& file, WindowPlace place) {
    namespace fs = std::filesystem;
    const std::string text = windowPlaceText(place);
    // The folder is made owner-only first; if either step fails, the result is false.
    return foundation::createDirectories(file.parent_path(), fs::perms::owner_all) &&
           foundation::writeFileAtomically(file, foundation::Data(text.begin(), text.end()),
                                           fs::perms::owner_read | fs::perms::owner_write);
}

std::filesystem::path defaultStateFolder() {
    // An empty or relative XDG_STATE_HOME is ignored and the HOME path is used instead. Without
    // HOME, the folder falls back to /.local/state/dewdrop.
    if (auto xdg = foundation::environmentValue("XDG_STATE_HOME");
        xdg && !xdg->empty() && xdg->front() == '/')
        return std::filesystem::path(*xdg) / "dewdrop";
    return std::filesystem::path(foundation::environmentValue("HOME").value_or("/")) / ".local" / "state" /
           "dewdrop";
}

} // namespace dewdrophost
