#pragma once

#include "zelutils/Export.h"
#include "zelutils/webview/ZelJSMessageHandlerRegistry.h"

#include <memory>

namespace zel {

// Hands the web view screen its registry. The provider's owner calls
// setupHandlers() (the library never does) before the screen's view loads.
class ZEL_API ZelJSHandlerProvider {
public:
    virtual ~ZelJSHandlerProvider() = default;

    // The handlers the screen routes page messages to; asked again for each
    // message, so handlers registered late still receive.
    virtual std::shared_ptr<ZelJSMessageHandlerRegistry> registry() const = 0;
    // Registers the provider's handlers in its registry.
    virtual void setupHandlers() = 0;
};

} // namespace zel
