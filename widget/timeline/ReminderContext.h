#pragma once

#include "backend/APIManager.h"
#include "platform/foundation/time/Calendar.h"
#include "platform/foundation/time/Clock.h"

#include <functional>
#include <memory>

namespace dewdrop {

// What the reminder provider needs from its surroundings: whether the request
// is for the gallery preview, the time, the user's calendar and the widget
// data facade. The host adapter builds the live one; tests build their own.
struct ReminderContext {
    using FetchWidgetData = std::function<void(std::function<void(APIManager::WidgetDataResult)>)>;

    bool isPreview = false;
    std::shared_ptr<const foundation::Clock> clock;
    foundation::Calendar calendar;
    FetchWidgetData fetchWidgetData;

    // The system clock, the calendar that follows the device settings and
    // APIManager::fetchWidgetData.
    static ReminderContext live(bool isPreview);
};

} // namespace dewdrop
