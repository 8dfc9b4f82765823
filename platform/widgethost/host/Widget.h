#pragma once

#include "platform/widgethost/host/WidgetConfiguration.h"

#include <memory>
#include <vector>

namespace widgethost {

// One widget an extension offers.
class Widget {
public:
    virtual ~Widget() = default;
    // The widget's configuration.
    virtual WidgetConfiguration body() const = 0;
};

// The widgets an extension offers, in the order the gallery lists them. The
// extension's entry point hands one to the runner (WidgetBundleRunner).
class WidgetBundle {
public:
    virtual ~WidgetBundle() = default;
    // The widgets of the bundle.
    virtual std::vector<std::shared_ptr<const Widget>> body() const = 0;
};

} // namespace widgethost
