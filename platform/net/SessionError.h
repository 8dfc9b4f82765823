#pragma once

#include "platform/foundation/Export.h"
#include "platform/net/UrlErrorCode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// Why a request of a session failed: before it was sent, in the transfer, or
// when its response was validated or serialised.
class PLATFORM_API SessionError {
public:
    enum class Kind {
        invalidUrl,
        parameterEncodingFailed,
        invalidHeaderField,
        sessionTaskFailed,
        unacceptableStatusCode,
        unacceptableContentType,
        missingContentType,
        inputDataNilOrZeroLength,
    };

    static SessionError invalidUrl(std::string url);
    static SessionError parameterEncodingFailed(std::string reason);
    // A header name that is not a token, or a value holding a line break, a
    // NUL or another control character: sent, it would add lines to the
    // request. The value is not kept (it may be a credential).
    static SessionError invalidHeaderField(std::string_view name);
    static SessionError sessionTaskFailed(UrlErrorCode code, std::string reason);
    static SessionError unacceptableStatusCode(int statusCode);
    static SessionError unacceptableContentType(std::vector<std::string> acceptable,
                                                std::string responseType);
    static SessionError missingContentType(std::vector<std::string> acceptable);
    static SessionError inputDataNilOrZeroLength();

    Kind kind() const { return m_kind; }

    // The HTTP status of a response refused for its status code; none for
    // every other failure.
    std::optional<int> responseCode() const;

    // The failure as a platform error code: the URL loading code of a failed
    // transfer (-1001 for a time-out) or of an invalid URL; 0 for failures of
    // a response that did arrive, of parameter encoding and of header fields.
    int code() const;

    std::string description() const;

    bool operator==(const SessionError&) const = default;

private:
    SessionError(Kind kind, std::string detail);

    Kind m_kind;
    std::string m_detail;
    UrlErrorCode m_urlErrorCode = UrlErrorCode::unknown;
    int m_statusCode = 0;
};

} // namespace net
