#pragma once

namespace zel {

// Why a message from the page reached no handler: no handler was found for a
// registered name, or the name is not among the registered ones.
enum class ZelWebViewConfigurationError { handlerNotFound, messageNotFound };

} // namespace zel
