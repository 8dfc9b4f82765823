/*
 * Gives the circular and rectangular lock-screen widgets their configurations. Each builds a
 * StaticConfiguration from its kind string, a new ReminderProvider and a function that turns a
 * PlantEntry into that widget's view. Both show the same title and subtitle, and they differ only
 * in the view type and the single family they support.
 */
#include "platform/widgethost/host/StaticConfiguration.h"
#include "widget/bundle/LockScreenCircularWidget.h"
#include "widget/bundle/LockScreenRectangularWidget.h"
#include "widget/strings/LockWidgetStrings.h"
#include "widget/timeline/ReminderProvider.h"
#include "widget/views/ReminderCircularWidgetView.h"
#include "widget/views/ReminderRectangularWidgetView.h"

namespace dewdrop {

using widgethost::StaticConfiguration;
using widgethost::WidgetFamily;

widgethost::WidgetConfiguration LockScreenCircularWidget::body() const {
    // The kind is copied into a std::string because the configuration takes an owned identifier.
    return StaticConfiguration(
               std::string(kind()), ReminderProvider(),
               [](const PlantEntry& entry) -> widgethost::View { return ReminderCircularWidgetView{entry}; })
        .configurationDisplayName(LockWidgetStrings::widgetTitle())
        .description(LockWidgetStrings::widgetSubtitle())
        .supportedFamilies({WidgetFamily::accessoryCircular});
}

widgethost::WidgetConfiguration LockScreenRectangularWidget::body() const {
    return StaticConfiguration(std::string(kind()), ReminderProvider(),
                               [](const PlantEntry& entry) -> widgethost::View {
                                   // The lambda wraps the view type in the host's View, so one
                                   // provider feeds either shape.
                                   return ReminderRectangularWidgetView{entry};
                               })
        .configurationDisplayName(LockWidgetStrings::widgetTitle())
        .description(LockWidgetStrings::widgetSubtitle())
        .supportedFamilies({WidgetFamily::accessoryRectangular});
}

} // namespace dewdrop
