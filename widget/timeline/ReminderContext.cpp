/*
 * Builds the production context from the system clock, the device calendar and the API manager's
 * fetch.
 */
#include "widget/timeline/ReminderContext.h"

namespace dewdrop {

ReminderContext ReminderContext::live(bool isPreview) {
    // fetchWidgetData is passed as a function pointer and wrapped in the std::function.
    return ReminderContext{isPreview, foundation::Clock::current(),
                           foundation::Calendar::autoupdatingCurrent(), &APIManager::fetchWidgetData};
}

} // namespace dewdrop
