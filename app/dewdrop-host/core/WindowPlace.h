#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dewdrophost {

// Where the user left a kind's desktop window: its top-left corner in screen
// pixels, kept across runs in the user's state folder as one line "x y".
struct WindowPlace {
    int x = 0;
    int y = 0;

    bool operator==(const WindowPlace&) const = default;
};

// The place in a file's text; none for anything else (a damaged or foreign
// file places the window as the window manager likes).
std::optional<WindowPlace> parseWindowPlace(std::string_view text);
std::string windowPlaceText(WindowPlace place);

// The place saved at `file`; none when there is none or it is unreadable.
std::optional<WindowPlace> readWindowPlace(const std::filesystem::path& file);
// Saves the place, replacing the file atomically; false when it cannot.
bool writeWindowPlace(const std::filesystem::path& file, WindowPlace place);

// $XDG_STATE_HOME/dewdrop, or ~/.local/state/dewdrop.
std::filesystem::path defaultStateFolder();

} // namespace dewdrophost
