#pragma once

namespace zel {

// Why the screen did not do what its page or its caller asked: no handler
// was found for a registered name; the name is not among the registered
// ones; the address is not one the screen shows (a scheme other than
// http(s), or a file outside the folder its policy names); a message body
// was over the size or nesting limit.
enum class ZelWebViewConfigurationError {
    handlerNotFound,
    messageNotFound,
    addressNotAllowed,
    messageBodyTooLarge
};

} // namespace zel
