#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/formats/Json.h"
#include "platform/foundation/time/Clock.h"
#include "platform/widgethost/host/Timeline.h"
#include "platform/widgethost/host/TimelineProvider.h"
#include "platform/widgethost/host/WidgetFamily.h"
#include "platform/widgethost/view/View.h"

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace widgethost {

// An entry whose type only its widget knows.
struct AnyEntry {
    // When the entry is shown.
    foundation::Date date;
    // The provider's own entry, typed away.
    std::shared_ptr<const void> value;
};

// One widget as the host sees it: its kind, what the gallery shows, the
// families it supports, and its provider and content function with the entry
// type erased. Built by StaticConfiguration; the setters chain:
//
//   return StaticConfiguration("lockScreenCircularWidget", ReminderProvider(), content)
//       .configurationDisplayName(title)
//       .description(subtitle)
//       .supportedFamilies({WidgetFamily::accessoryCircular});
class PLATFORM_API WidgetConfiguration {
public:
    // The provider's operations on type-erased entries.
    struct Operations {
        // The provider's placeholder.
        std::function<AnyEntry(const TimelineProviderContext&)> placeholder;
        // The provider's snapshot.
        std::function<void(const TimelineProviderContext&, std::function<void(AnyEntry)>)> snapshot;
        // The provider's timeline.
        std::function<void(const TimelineProviderContext&, std::function<void(Timeline<AnyEntry>)>)> timeline;
        // The view of an entry.
        std::function<View(const AnyEntry&)> content;
        // The entry's fields other than its date.
        std::function<void(const AnyEntry&, foundation::OrderedJsonValue&)> encode;
        // An entry from its JSON fields and its date, or why it cannot be made.
        std::function<std::expected<AnyEntry, std::string>(const foundation::JsonValue&, foundation::Date)>
            decode;
    };

    // A configuration of widget `kind` with the provider's operations.
    WidgetConfiguration(std::string kind, Operations operations);

    // The name the widget gallery shows.
    WidgetConfiguration& configurationDisplayName(std::string name);
    // The description the widget gallery shows.
    WidgetConfiguration& description(std::string description);
    // The families the widget can be shown in.
    WidgetConfiguration& supportedFamilies(std::vector<WidgetFamily> families);

    // The widget kind.
    const std::string& kind() const { return m_kind; }
    // The gallery name.
    const std::string& displayName() const { return m_displayName; }
    // The gallery description.
    const std::string& descriptionText() const { return m_description; }
    // The supported families.
    const std::vector<WidgetFamily>& families() const { return m_families; }
    // The provider's operations.
    const Operations& operations() const { return m_operations; }

    // The entry as JSON: {"date": ISO 8601, ...the widget's fields}.
    foundation::OrderedJsonValue encode(const AnyEntry& entry) const;
    // Reads an entry written by `encode`; the error says what is wrong with it.
    std::expected<AnyEntry, std::string> decode(const foundation::JsonValue& json) const;

private:
    std::string m_kind;
    Operations m_operations;
    std::string m_displayName;
    std::string m_description;
    std::vector<WidgetFamily> m_families{WidgetFamily::accessoryCircular, WidgetFamily::accessoryRectangular};
};

} // namespace widgethost
