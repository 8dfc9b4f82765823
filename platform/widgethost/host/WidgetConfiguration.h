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
    foundation::Date date;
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
    struct Operations {
        std::function<AnyEntry(const TimelineProviderContext&)> placeholder;
        std::function<void(const TimelineProviderContext&, std::function<void(AnyEntry)>)> snapshot;
        std::function<void(const TimelineProviderContext&, std::function<void(Timeline<AnyEntry>)>)> timeline;
        std::function<View(const AnyEntry&)> content;
        // The entry's fields other than its date.
        std::function<void(const AnyEntry&, foundation::OrderedJsonValue&)> encode;
        std::function<std::expected<AnyEntry, std::string>(const foundation::JsonValue&, foundation::Date)>
            decode;
    };

    WidgetConfiguration(std::string kind, Operations operations);

    WidgetConfiguration& configurationDisplayName(std::string name);
    WidgetConfiguration& description(std::string description);
    WidgetConfiguration& supportedFamilies(std::vector<WidgetFamily> families);

    const std::string& kind() const { return m_kind; }
    const std::string& displayName() const { return m_displayName; }
    const std::string& descriptionText() const { return m_description; }
    const std::vector<WidgetFamily>& families() const { return m_families; }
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
