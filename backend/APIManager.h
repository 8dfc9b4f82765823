#pragma once

#include "backend/APIClientError.h"
#include "backend/APIProvider.h"
#include "backend/Endpoint.h"
#include "backend/WidgetPayload.h"

#include <functional>

namespace dewdrop {

// The widget's facade over the backend client. Never instantiated.
class APIManager {
public:
    APIManager() = delete;

    using WidgetDataResult = APIResult<GetWidgetResponse>;

    // The provider of this process, made on first use (from any thread) over
    // the pinned session, and kept.
    static const APIProvider<WidgetEndpointItem>& provider();

    // Requests the widget data; `completion` runs once, on the main queue.
    static void fetchWidgetData(std::function<void(WidgetDataResult)> completion);
};

} // namespace dewdrop
