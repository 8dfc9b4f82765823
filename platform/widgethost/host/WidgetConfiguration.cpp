/*
 * Builds a widget's configuration with chaining setters and converts its type-erased entries to
 * and from JSON. The date is handled here; the other fields are left to the widget's encode and
 * decode operations.
 */
#include "platform/widgethost/host/WidgetConfiguration.h"

#include "platform/widgethost/host/Iso8601.h"

namespace widgethost {

WidgetConfiguration::WidgetConfiguration(std::string kind, Operations operations)
    : m_kind(std::move(kind))
    , m_operations(std::move(operations)) {}

WidgetConfiguration& WidgetConfiguration::configurationDisplayName(std::string name) {
    m_displayName = std::move(name);
    return *this;
}

WidgetConfiguration& WidgetConfiguration::description(std::string description) {
    m_description = std::move(description);
    return *this;
}

WidgetConfiguration& WidgetConfiguration::supportedFamilies(std::vector<WidgetFamily> families) {
    m_families = std::move(families);
    return *this;
}

foundation::OrderedJsonValue WidgetConfiguration::encode(const AnyEntry& entry) const {
    foundation::OrderedJsonValue object = foundation::OrderedJsonValue::object();
    // The date is inserted first, so in the ordered object it comes before the widget's own
    // fields.
    object["date"] = iso8601(entry.date);
    m_operations.encode(entry, object);
    return object;
}

std::expected<AnyEntry, std::string> WidgetConfiguration::decode(const foundation::JsonValue& json) const {
    // Each check returns its own message before the widget's decode runs; for example, {"date": 5}
    // gets the "date" text error.
    if (!json.is_object())
        return std::unexpected("an entry must be a JSON object");
    auto date = json.find("date");
    if (date == json.end() || !date->is_string())
        return std::unexpected("an entry needs a \"date\" text");
    auto parsed = parseIso8601(date->get<std::string>());
    if (!parsed)
        return std::unexpected("\"date\" is not an ISO 8601 date with an offset: " +
                               date->get<std::string>());
    // The widget's decode gets the whole object together with the date already parsed.
    return m_operations.decode(json, *parsed);
}

} // namespace widgethost
