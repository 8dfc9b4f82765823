#pragma once

namespace dewdrop {

// Which task list a reminder comes from.
enum class ReminderType {
    // At least one plant is to be watered today.
    today,
    // The reminder is about the next watering to come.
    upcoming,
    // At least one plant is past its watering day.
    overdue,
    // Nothing to remind of: the widget invites the user to add plants.
    addPlant,
};

} // namespace dewdrop
