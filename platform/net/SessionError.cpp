/*
 * Each factory makes one Kind and formats its message for people once, into m_detail. Only
 * invalidUrl and sessionTaskFailed set the URL error code, and only unacceptableStatusCode sets
 * the status. The accessors read these fields only for those kinds, so the defaults of other kinds
 * are never exposed. Equality compares every field.
 */
#include "platform/net/SessionError.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace net {

SessionError::SessionError(Kind kind, std::string detail)
    : m_kind(kind)
    , m_detail(std::move(detail)) {}

SessionError SessionError::invalidUrl(std::string url) {
    // The given URL text is repeated in full; from a request without an address it is empty.
    SessionError error(Kind::invalidUrl, fmt::format("URL is not valid: {}", url));
    error.m_urlErrorCode = UrlErrorCode::badUrl;
    return error;
}

SessionError SessionError::parameterEncodingFailed(std::string reason) {
    return SessionError(Kind::parameterEncodingFailed, fmt::format("Parameter encoding failed: {}", reason));
}

SessionError SessionError::invalidHeaderField(std::string_view name) {
    // A name that could not go on the wire is not repeated either.
    const bool printable = std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 0x7F; });
    return SessionError(Kind::invalidHeaderField,
                        fmt::format("Header field {} cannot be sent: its name or value holds a "
                                    "character that is not allowed",
                                    printable ? "\"" + std::string(name) + "\"" : "with an invalid name"));
}

SessionError SessionError::sessionTaskFailed(UrlErrorCode code, std::string reason) {
    // The message carries the number, so a time-out reads "error -1001: …".
    SessionError error(Kind::sessionTaskFailed, fmt::format("URLSessionTask failed with error {}: {}",
                                                            static_cast<int>(code), reason));
    error.m_urlErrorCode = code;
    return error;
}

SessionError SessionError::unacceptableStatusCode(int statusCode) {
    SessionError error(Kind::unacceptableStatusCode,
                       fmt::format("Response status code was unacceptable: {}.", statusCode));
    error.m_statusCode = statusCode;
    return error;
}

SessionError SessionError::unacceptableContentType(std::vector<std::string> acceptable,
                                                   std::string responseType) {
    // The Accept entries are listed as written, joined by ", ".
    return SessionError(Kind::unacceptableContentType,
                        fmt::format("Response Content-Type \"{}\" does not match any acceptable types: {}.",
                                    responseType, fmt::join(acceptable, ", ")));
}

SessionError SessionError::missingContentType(std::vector<std::string> acceptable) {
    return SessionError(Kind::missingContentType,
                        fmt::format("Response Content-Type was missing and acceptable content types ({}) do "
                                    "not match \"*/*\".",
                                    fmt::join(acceptable, ", ")));
}

SessionError SessionError::inputDataNilOrZeroLength() {
    return SessionError(Kind::inputDataNilOrZeroLength,
                        "Response could not be serialized, input data was nil or zero length.");
}

// Other kinds give none, even though m_statusCode holds 0 for them.
std::optional<int> SessionError::responseCode() const {
    if (m_kind == Kind::unacceptableStatusCode)
        return m_statusCode;
    return std::nullopt;
}

// invalidUrl gives badUrl (-1000). Other kinds keep m_urlErrorCode at unknown, and for them 0 is
// returned instead.
int SessionError::code() const {
    if (m_kind == Kind::sessionTaskFailed || m_kind == Kind::invalidUrl)
        return static_cast<int>(m_urlErrorCode);
    return 0;
}

std::string SessionError::description() const {
    return m_detail;
}

} // namespace net
