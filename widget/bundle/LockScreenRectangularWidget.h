/*
 * Declares the rectangular lock-screen widget, which both names itself to the host and supplies
 * its configuration.
 */
#pragma once

#include "platform/widgethost/host/Widget.h"
#include "widget/bundle/WidgetKind.h"

namespace dewdrop {

// The rectangular lock-screen widget.
class LockScreenRectangularWidget final : public widgethost::Widget, public WidgetKind {
public:
    // kind() returns this constant, so the host identifier lives in one place.
    static constexpr std::string_view kindName = "lockScreenRectangularWidget";

    std::string_view kind() const override { return kindName; }
    widgethost::WidgetConfiguration body() const override;
};

} // namespace dewdrop
