/*
 * Keeps one undecorated window per kind that shows the kind's latest PNG. pictureDrawn reads the
 * image at the configured scale, opens the kind's window the first time it is seen with the
 * image's size, and sets the image as the picture view's layer contents. open builds a scene, a
 * window and a non-interactive view, restores the saved position and saves it again on each move.
 * The destructor disconnects each window's scene from the shared application.
 */
#include "app/dewdrop-host/outputs/WindowOutput.h"

#include "app/dewdrop-host/core/HostLog.h"
#include "app/dewdrop-host/core/WindowPlace.h"
#include "platform/graphics/Image.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"

namespace dewdrophost {

namespace fs = std::filesystem;

namespace {

// Behind a picture's transparent parts (lock-screen widgets are light marks
// on nothing): the dark of a lock screen, as the widget is designed for.
const graphics::Color backdrop(0.11, 0.11, 0.12, 1);

} // namespace

WindowOutput::WindowOutput(fs::path stateFolder, double scale)
    : m_stateFolder(std::move(stateFolder))
    , m_scale(scale) {}

WindowOutput::~WindowOutput() {
    // Undoes, for each kind's scene, the connect made in open.
    for (const auto& [kind, shown] : m_windows)
        ui::Application::shared().disconnect(shown.scene);
}

fs::path WindowOutput::placePath(const std::string& kind) const {
    return m_stateFolder / (kind + ".window-place");
}

void WindowOutput::pictureDrawn(const std::string& kind, const fs::path& picture) {
    auto image = graphics::Image::readPNG(picture, m_scale);
    // An unreadable picture is logged and skipped: no window is opened for it, and an open window
    // keeps its previous picture.
    if (!image) {
        hostLog().log(foundation::LogType::error, "cannot show %{public}@ in its window: %{public}@",
                      {picture.string(), image.error()});
        return;
    }
    auto found = m_windows.find(kind);
    // The window takes its size from the kind's first picture only; later pictures go into the
    // existing view whatever their size.
    if (found == m_windows.end()) {
        const graphics::Size size = image->size();
        found = m_windows.emplace(kind, open(kind, size.width, size.height)).first;
    }
    found->second.picture->layer()->setContents(std::move(*image));
}

WindowOutput::KindWindow WindowOutput::open(const std::string& kind, double width, double height) {
    KindWindow shown;
    shown.scene = ui::WindowScene::create();
    shown.scene->setTitle("Dewdrop " + kind);
    ui::Application::shared().connect(shown.scene);
    shown.window = ui::Window::create(graphics::Rect{0, 0, width, height});
    shown.window->setWindowScene(shown.scene);
    shown.window->setBackgroundColor(backdrop);
    // The picture takes no touches: all of the window is background, and a
    // drag anywhere moves it.
    shown.picture = ui::View::create(shown.window->bounds());
    shown.picture->setUserInteractionEnabled(false);
    shown.window->addSubview(shown.picture);

    // Without a saved place the style's position stays empty.
    std::optional<ui::ScreenPosition> position;
    if (const auto saved = readWindowPlace(placePath(kind)))
        position = ui::ScreenPosition{saved->x, saved->y};
    shown.window->setWindowStyle(
        {.decorated = false, .keptBelow = true, .movedByBackground = true, .position = position});
    // The handler holds the window only weakly; a move after the window is gone, or one reporting
    // no position, writes nothing.
    std::weak_ptr<ui::Window> weak = shown.window;
    shown.window->setMoveHandler([weak, file = placePath(kind)] {
        const auto window = weak.lock();
        const auto moved = window ? window->windowStyle().position : std::nullopt;
        if (moved && !writeWindowPlace(file, {moved->x, moved->y}))
            hostLog().log(foundation::LogType::error, "cannot save the window's place in %{public}@",
                          {file.string()});
    });
    shown.window->makeKeyAndVisible();
    return shown;
}

} // namespace dewdrophost
