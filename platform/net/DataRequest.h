#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/formats/Url.h"
#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/net/DataResponse.h"
#include "platform/net/DataResponseSerializer.h"

#include <expected>
#include <functional>
#include <memory>

namespace net {

class Session;

// One request of a session. It is sent when its response handler is attached,
// so every setting made before (validation) applies to it.
class PLATFORM_API DataRequest : public std::enable_shared_from_this<DataRequest> {
public:
    // Gets the response, with its result, on the queue given to responseData().
    using Handler = std::function<void(DataResponse)>;

    // The request as it will be sent, or why it cannot be built.
    const std::expected<UrlRequest, SessionError>& request() const { return m_request; }

    // Applies the default validation (see validateResponse) to the response.
    DataRequest& validate();

    // Sends the request and calls `handler` once on `queue` with the outcome.
    // `queue` must outlive the request (the main queue always does).
    void responseData(foundation::DispatchQueue& queue, Handler handler,
                      DataResponseSerializer serializer = {});

    DataRequest(const DataRequest&) = delete;
    DataRequest& operator=(const DataRequest&) = delete;

protected:
    // For the session, which makes requests; callers use Session::request().
    // `url` is the request's address, parsed; none when it could not be built.
    DataRequest(std::weak_ptr<Session> session, std::expected<UrlRequest, SessionError> request,
                std::optional<foundation::Url> url);

private:
    friend class Session;

    std::weak_ptr<Session> m_session;
    std::expected<UrlRequest, SessionError> m_request;
    std::optional<foundation::Url> m_url;
    bool m_validate = false;
    bool m_sent = false;
};

} // namespace net
