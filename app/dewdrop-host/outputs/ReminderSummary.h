#pragma once

#include "app/dewdrop-host/core/ShownWidget.h"

#include <string>
#include <string_view>

namespace dewdrophost {

// The reminder state a widget shows, as a desktop tool styles it.
enum class ReminderState {
    due,       // plants to water today
    overdue,   // plants past their watering day
    upcoming,  // the next watering is still to come
    allDone,   // nothing to water: the widget invites to add plants
    signedOut, // the companion app holds no credential
    error,     // the tasks could not be fetched, or the extension failed
    starting,  // nothing shown yet
};

// The name of a state as a CSS class: "due", "all-done", "signed-out", ...
std::string_view className(ReminderState state);

// One line of text, a longer tooltip and a percentage (how far along the
// watering interval the shown plant is) for a widget as it is shown.
struct ReminderSummary {
    ReminderState state = ReminderState::starting;
    std::string text;
    std::string tooltip;
    int percentage = 0;
};

// Reads the entry the way the widget's view model does: today's tasks first,
// then the overdue ones, then the upcoming ones; an entry without tasks is
// the backend's "nothing to do" under the policy `never`, else a failed fetch.
ReminderSummary summarize(const ShownWidget& widget);

} // namespace dewdrophost
