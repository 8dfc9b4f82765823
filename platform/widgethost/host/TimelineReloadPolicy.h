#pragma once

#include "platform/foundation/time/Clock.h"

#include <optional>
#include <variant>

namespace widgethost {

// When the host should ask for the next timeline: after a date, once the last
// entry's date has passed, or never (until the extension asks for it).
class TimelineReloadPolicy {
public:
    // Which policy it is.
    enum class Kind { after, atEnd, never };

    // Ask again at `date`.
    static TimelineReloadPolicy after(foundation::Date date) { return TimelineReloadPolicy(date); }
    // Ask again once the last entry is shown.
    static TimelineReloadPolicy atEnd() { return TimelineReloadPolicy(AtEnd{}); }
    // Never ask again on its own.
    static TimelineReloadPolicy never() { return TimelineReloadPolicy(Never{}); }

    // Which policy it is.
    Kind kind() const { return static_cast<Kind>(m_storage.index()); }
    // The date of `after`; none for the other policies.
    std::optional<foundation::Date> date() const {
        if (const auto* date = std::get_if<foundation::Date>(&m_storage))
            return *date;
        return std::nullopt;
    }

    // Same policy (and date).
    friend bool operator==(const TimelineReloadPolicy&, const TimelineReloadPolicy&) = default;

private:
    struct AtEnd {
        friend bool operator==(AtEnd, AtEnd) = default;
    };
    struct Never {
        friend bool operator==(Never, Never) = default;
    };
    using Storage = std::variant<foundation::Date, AtEnd, Never>;
    explicit TimelineReloadPolicy(Storage storage)
        : m_storage(storage) {}

    Storage m_storage;
};

} // namespace widgethost
