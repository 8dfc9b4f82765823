/*
 * Keeps one provider for the widget endpoints over the pinned session and sends the widget-data
 * request through it.
 */
#include "backend/APIManager.h"

#include "backend/NetworkPinnedSslSession.h"

namespace dewdrop {

// Checks at compile time that the provider satisfies NetworkProtocol.
static_assert(NetworkProtocol<APIProvider<WidgetEndpointItem>>);

const APIProvider<WidgetEndpointItem>& APIManager::provider() {
    static const APIProvider<WidgetEndpointItem> shared(NetworkPinnedSslSession::session());
    return shared;
}

void APIManager::fetchWidgetData(std::function<void(WidgetDataResult)> completion) {
    provider().request<GetWidgetResponse>(WidgetEndpointItem::getWidgetData, std::move(completion));
}

} // namespace dewdrop
