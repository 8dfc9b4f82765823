#pragma once

#include <memory>
#include <platform/ui/controller/ViewController.h>

namespace companion {

// Each kind of alert of ZelUtils, and the camera permission request, shown
// over `screen` (held weakly). What the user answers goes to standard output.
class AlertDemos {
public:
    explicit AlertDemos(const std::shared_ptr<ui::ViewController>& screen)
        : m_screen(screen) {}

    void showOneButton();
    void showTwoButtons();
    void showMultiline();
    // Asks for a note; the note is printed.
    void showTextEntry();
    // Asks for the camera, then tells the answer in an alert over the top-most screen.
    void requestCamera();

private:
    std::weak_ptr<ui::ViewController> m_screen;
};

} // namespace companion
