#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace ui {
class View;
class Window;
class WindowScene;
} // namespace ui

namespace dewdrophost {

// A small window per kind on the desktop, showing the kind's picture as the
// PNG output last drew it: undecorated, kept below the other windows, moved
// by a press and drag anywhere on it, and opened where the user last left it
// (the place is saved in `stateFolder`, one file per kind). The process must
// be connected to the display (ui::Display::connect). A window the user
// closes stays closed until the host starts again.
class WindowOutput {
public:
    // `scale`: the pictures' pixels per point.
    WindowOutput(std::filesystem::path stateFolder, double scale);
    ~WindowOutput();
    WindowOutput(const WindowOutput&) = delete;
    WindowOutput& operator=(const WindowOutput&) = delete;

    // The kind's picture at `picture` was replaced: its window shows it,
    // opened now if it is the first.
    void pictureDrawn(const std::string& kind, const std::filesystem::path& picture);

    // Where the kind's window's place is saved.
    std::filesystem::path placePath(const std::string& kind) const;

private:
    struct KindWindow {
        std::shared_ptr<ui::WindowScene> scene;
        std::shared_ptr<ui::Window> window;
        std::shared_ptr<ui::View> picture;
    };

    KindWindow open(const std::string& kind, double width, double height);

    std::filesystem::path m_stateFolder;
    double m_scale;
    std::map<std::string, KindWindow> m_windows;
};

} // namespace dewdrophost
