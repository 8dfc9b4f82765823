/*
 * Reduces a shown widget to a state, a short text, a tooltip and a percentage. summarize picks the
 * case from whether an entry or an error is present. summarizeEntry looks for a watering object
 * and takes the first non-empty list among today's, overdue and upcoming tasks. fromTasks builds
 * the texts from the first task of that list and lists the plant names. A reported error is
 * appended to the tooltip in each case.
 */
#include "app/dewdrop-host/outputs/ReminderSummary.h"

#include <algorithm>
#include <fmt/format.h>

namespace dewdrophost {

namespace {

using foundation::JsonValue;

// Null unless the key holds an array with at least one element, so fromTasks can take front()
// without a check.
const JsonValue* nonEmptyList(const JsonValue& watering, const char* key) {
    const auto list = watering.find(key);
    if (list == watering.end() || !list->is_array() || list->empty())
        return nullptr;
    return &*list;
}

// A task that is not an object, lacks the key or holds a non-string gives the fallback.
std::string text(const JsonValue& task, const char* key, std::string fallback) {
    const auto found = task.is_object() ? task.find(key) : task.end();
    return found != task.end() && found->is_string() ? found->get<std::string>() : fallback;
}

// -1 marks a missing or non-integer value; fromTasks treats a negative day as unknown and sets a
// percentage only for a positive interval.
long long number(const JsonValue& task, const char* key) {
    const auto found = task.is_object() ? task.find(key) : task.end();
    return found != task.end() && found->is_number_integer() ? found->get<long long>() : -1;
}

std::string plantList(const JsonValue& tasks) {
    std::string names;
    std::size_t listed = 0;
    for (const auto& task : tasks) {
        // At most nine names are listed: with twelve tasks the tenth pass appends "…and 3 more"
        // and stops.
        if (listed++ == 9) {
            names += fmt::format("\n…and {} more", tasks.size() - 9);
            break;
        }
        names += "\n" + text(task, "name", "a plant");
    }
    return names;
}

ReminderSummary fromTasks(ReminderState state, const JsonValue& tasks) {
    const JsonValue& first = tasks.front();
    const std::string name = text(first, "name", "a plant");
    const auto count = tasks.size();
    const long long day = number(first, "day");
    const long long interval = number(first, "intervalDays");
    ReminderSummary summary{.state = state};
    switch (state) {
    case ReminderState::due:
        summary.text = count > 1 ? fmt::format("Water {} plants", count) : "Water " + name;
        summary.tooltip = "To water today:" + plantList(tasks);
        summary.percentage = 100;
        break;
    case ReminderState::overdue:
        summary.text = count > 1 ? fmt::format("{} plants overdue", count) : name + " overdue";
        summary.tooltip = "Overdue:" + plantList(tasks);
        summary.percentage = 100;
        break;
    default:
        // Only the first task's name and day appear in the text, however many tasks the list
        // holds.
        summary.text = day >= 0 ? fmt::format("{} in {} d", name, day) : name + " soon";
        summary.tooltip = "Next to water:" + plantList(tasks);
        // The share of the interval already passed: interval 7 and day 2 give (7-2)*100/7 = 71
        // with integer division, and day 10 gives -42, clamped to 0.
        if (interval > 0 && day >= 0)
            summary.percentage =
                static_cast<int>(std::clamp<long long>((interval - day) * 100 / interval, 0, 100));
        break;
    }
    return summary;
}

ReminderSummary summarizeEntry(const ShownWidget& widget) {
    const JsonValue& entry = *widget.entry;
    const auto watering = entry.is_object() ? entry.find("watering") : entry.end();
    // Without a watering object, the reason is inferred: signed out first, then a reload policy of
    // never as nothing to do, else a failed fetch.
    if (watering == entry.end() || !watering->is_object()) {
        if (!widget.signedIn)
            return {ReminderState::signedOut, "Signed out", "Sign in to the companion app to see your plants",
                    0};
        if (widget.policy == widgethost::TimelineReloadPolicy::Kind::never)
            return {ReminderState::allDone, "All watered",
                    "Nothing to water: add plants in the companion app", 0};
        return {ReminderState::error, "No tasks", "The watering tasks could not be fetched", 0};
    }
    // The order decides: a non-empty today list wins even when overdue tasks exist too.
    if (const auto* today = nonEmptyList(*watering, "todayTasks"))
        return fromTasks(ReminderState::due, *today);
    if (const auto* overdue = nonEmptyList(*watering, "overdueTasks"))
        return fromTasks(ReminderState::overdue, *overdue);
    if (const auto* upcoming = nonEmptyList(*watering, "upcomingTasks"))
        return fromTasks(ReminderState::upcoming, *upcoming);
    // A watering object whose three lists are all missing or empty also reads as all watered.
    return {ReminderState::allDone, "All watered", "Nothing to water: add plants in the companion app", 0};
}

} // namespace

std::string_view className(ReminderState state) {
    switch (state) {
    case ReminderState::due:
        return "due";
    case ReminderState::overdue:
        return "overdue";
    case ReminderState::upcoming:
        return "upcoming";
    case ReminderState::allDone:
        return "all-done";
    case ReminderState::signedOut:
        return "signed-out";
    case ReminderState::error:
        return "error";
    case ReminderState::starting:
        return "starting";
    }
    // Reached only for a value outside the listed enumerators.
    return "error";
}

ReminderSummary summarize(const ShownWidget& widget) {
    ReminderSummary summary;
    // An entry takes precedence over an error; with only an error the tooltip is empty, so the
    // appended line gets no leading line feed.
    if (widget.entry)
        summary = summarizeEntry(widget);
    else if (!widget.error.empty())
        summary = {ReminderState::error, "Dewdrop unavailable", "", 0};
    else
        summary = {ReminderState::starting, "Dewdrop", "Asking for the watering tasks", 0};
    // The extension's failure is said even while the last timeline stays shown.
    if (!widget.error.empty())
        summary.tooltip += (summary.tooltip.empty() ? "" : "\n") + ("Last error: " + widget.error);
    return summary;
}

} // namespace dewdrophost
