/*
 * Wraps a variant of three description kinds. Only the static factories can build it, because the
 * constructor is private. Views read it through asUpcoming or asOverdue, which return null for the
 * other kinds, or through isToday. Equality compares the kind and its day fields, so two upcoming
 * values differing only in interval are unequal.
 */
#pragma once

#include "widget/viewmodel/ReminderWidgetViewModel.h"

#include <cstdint>
#include <variant>

namespace dewdrop {

// The kind of the two detail lines under a reminder's heading.
class DescriptionType {
public:
    // days and interval come from the model's day and intervalDay.
    struct Upcoming {
        std::int64_t days = 0;
        std::int64_t interval = 0;
        bool operator==(const Upcoming&) const = default;
    };
    struct Overdue {
        std::int64_t days = 0;
        bool operator==(const Overdue&) const = default;
    };
    struct Today {
        bool operator==(const Today&) const = default;
    };

    static DescriptionType upcoming(std::int64_t days, std::int64_t interval) {
        return {Upcoming{days, interval}};
    }
    static DescriptionType overdue(std::int64_t days) { return {Overdue{days}}; }
    static DescriptionType today() { return {Today{}}; }
    // upcoming(day, intervalDay), overdue(day), or today for a today or add-plant model.
    static DescriptionType from(const ReminderWidgetViewModel& viewModel);

    // The pointer aims into m_value and is valid only while this object lives unchanged.
    const Upcoming* asUpcoming() const { return std::get_if<Upcoming>(&m_value); }
    const Overdue* asOverdue() const { return std::get_if<Overdue>(&m_value); }
    bool isToday() const { return std::holds_alternative<Today>(m_value); }

    bool operator==(const DescriptionType&) const = default;

private:
    DescriptionType(std::variant<Upcoming, Overdue, Today> value)
        : m_value(value) {}
    std::variant<Upcoming, Overdue, Today> m_value;
};

} // namespace dewdrop
