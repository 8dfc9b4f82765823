#pragma once

#include "platform/widgethost/host/TimelineProvider.h"
#include "widget/timeline/PlantEntry.h"
#include "widget/timeline/ReminderContext.h"

#include <functional>

namespace dewdrop {

// The one timeline provider behind both lock-screen widgets. It keeps no
// state: every snapshot or timeline request fetches the widget data once and
// answers with one entry. A timeline is reloaded after the next local
// midnight, or never when the backend's answer holds no task lists. A failed
// fetch is written to standard output and shows as the entry without tasks.
// Completions are called exactly once: the preview snapshot at once on the
// caller's thread, the others on the main queue.
class ReminderProvider final : public widgethost::TimelineProvider<PlantEntry> {
public:
    // The host's side: each request runs with the live context.
    PlantEntry placeholder(const widgethost::TimelineProviderContext& context) const override;
    void getSnapshot(const widgethost::TimelineProviderContext& context,
                     std::function<void(PlantEntry)> completion) const override;
    void getTimeline(const widgethost::TimelineProviderContext& context,
                     std::function<void(widgethost::Timeline<PlantEntry>)> completion) const override;

    PlantEntry placeholder(const ReminderContext& context) const;
    void getSnapshot(const ReminderContext& context, std::function<void(PlantEntry)> completion) const;
    void getTimeline(const ReminderContext& context,
                     std::function<void(widgethost::Timeline<PlantEntry>)> completion) const;
};

} // namespace dewdrop
