#pragma once

#include "platform/widgethost/host/Widget.h"

namespace dewdrop {

// The extension's widgets, circular first, and its entry point.
class LockScreenWidgetBundle final : public widgethost::WidgetBundle {
public:
    std::vector<std::shared_ptr<const widgethost::Widget>> body() const override;

    // Hands control to the host's runner with this bundle; returns when the
    // host is done, with the runner's exit code.
    static int main(int argc, char** argv);
};

} // namespace dewdrop
