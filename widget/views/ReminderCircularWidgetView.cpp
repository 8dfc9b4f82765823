/*
 * Draws the circular widget as the background over an empty view.
 */
#include "widget/views/ReminderCircularWidgetView.h"

#include "widget/views/BackgroundView.h"

namespace dewdrop {

widgethost::View ReminderCircularWidgetView::body() const {
    return BackgroundView{[] { return widgethost::EmptyView(); }};
}

} // namespace dewdrop
