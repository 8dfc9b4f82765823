#pragma once

#include "platform/graphics/Size.h"
#include "platform/widgethost/host/Timeline.h"
#include "platform/widgethost/host/WidgetFamily.h"

#include <functional>

namespace widgethost {

// What the host says about a request to a provider.
struct TimelineProviderContext {
    // The family the widget is shown in.
    WidgetFamily family = WidgetFamily::accessoryRectangular;
    // True when the entry is for the widget gallery's preview.
    bool isPreview = false;
    // The size the widget is drawn at, in points.
    graphics::Size displaySize;
};

// Answers the host for one widget. The host may call from any thread; a
// completion is called exactly once, on a thread of the provider's choosing.
template <TimelineEntry EntryType> class TimelineProvider {
public:
    // What one entry of the timeline holds.
    using Entry = EntryType;

    virtual ~TimelineProvider() = default;
    // Shown while the widget has nothing better; synchronous.
    virtual Entry placeholder(const TimelineProviderContext& context) const = 0;
    // One entry for a quick look (a gallery); calls `completion` once.
    virtual void getSnapshot(const TimelineProviderContext& context,
                             std::function<void(Entry)> completion) const = 0;
    // The entries to show and when to ask again; calls `completion` once.
    virtual void getTimeline(const TimelineProviderContext& context,
                             std::function<void(Timeline<Entry>)> completion) const = 0;
};

} // namespace widgethost
