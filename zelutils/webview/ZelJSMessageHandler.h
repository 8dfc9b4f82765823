#pragma once

#include "platform/foundation/formats/PropertyValue.h"
#include "zelutils/Export.h"

#include <optional>
#include <string>

namespace zel {

// Handles the messages a page posts under one name. The data is the
// message's body as JSON bytes, or absent when the body was not a script
// object.
class ZEL_API ZelJSMessageHandler {
public:
    virtual ~ZelJSMessageHandler() = default;

    // The name the page posts under.
    virtual std::string messageKey() const = 0;
    // Called on the main thread for each message posted under messageKey().
    virtual void process(const std::optional<foundation::Data>& data) = 0;
};

} // namespace zel
