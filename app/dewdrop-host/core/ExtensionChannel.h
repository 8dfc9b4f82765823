#pragma once

#include "platform/foundation/formats/Json.h"

#include <expected>
#include <functional>
#include <string>

namespace dewdrophost {

// Where the host's requests to the extension go: one `serve` request (without
// its id) and, later, its result or why there is none. Every request gets
// exactly one reply, on the main loop, never from within `send`.
class ExtensionChannel {
public:
    using Reply = std::function<void(std::expected<foundation::JsonValue, std::string>)>;

    virtual ~ExtensionChannel() = default;
    virtual void send(foundation::JsonValue request, Reply reply) = 0;
};

} // namespace dewdrophost
