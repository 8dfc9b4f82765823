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

    virtual std::shared_ptr<ZelJSMessageHandlerRegistry> registry() const = 0;
    virtual void setupHandlers() = 0;
};

} // namespace zel
