/*
 * Lists the bundle's two widgets and starts the host runner with a fresh bundle.
 */
#include "widget/bundle/LockScreenWidgetBundle.h"

#include "platform/widgethost/host/WidgetBundleRunner.h"
#include "widget/bundle/LockScreenCircularWidget.h"
#include "widget/bundle/LockScreenRectangularWidget.h"

namespace dewdrop {

std::vector<std::shared_ptr<const widgethost::Widget>> LockScreenWidgetBundle::body() const {
    // Fresh widget objects are made on each call; circular comes before rectangular.
    return {std::make_shared<LockScreenCircularWidget>(), std::make_shared<LockScreenRectangularWidget>()};
}

int LockScreenWidgetBundle::main(int argc, char** argv) {
    // Returns the runner's exit code unchanged.
    return widgethost::WidgetBundleRunner::run(LockScreenWidgetBundle(), argc, argv);
}

} // namespace dewdrop
