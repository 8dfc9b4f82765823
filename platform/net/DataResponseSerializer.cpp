/*
 * Turns a finished transfer into the handler's result. A failure wins first, then a non-empty
 * body, then an empty body only where the method or status allows it.
 */
#include "platform/net/DataResponseSerializer.h"

namespace net {

std::expected<std::string, SessionError> DataResponseSerializer::serialize(
    const std::optional<UrlRequest>& request, const std::optional<HttpUrlResponse>& response,
    const std::optional<std::string>& data, const std::optional<SessionError>& failure) const {
    if (failure)
        return std::unexpected(*failure);
    if (data && !data->empty())
        return *data;
    // Example: HEAD with an empty body gives "", as does GET answered 204; GET answered 200 with
    // no data fails.
    bool emptyAllowed = (request && request->method && emptyRequestMethods.contains(*request->method)) ||
                        (response && emptyResponseCodes.contains(response->statusCode));
    if (emptyAllowed)
        return std::string();
    return std::unexpected(SessionError::inputDataNilOrZeroLength());
}

} // namespace net
