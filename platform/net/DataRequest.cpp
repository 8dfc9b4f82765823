/*
 * Holds a request, either built or failed, until responseData attaches a handler. That call then
 * checks the build result, the parsed URL and whether the session still lives, in that order, and
 * either hands the request to Session::perform or posts a failure. Every outcome goes through
 * deliver, which posts it onto the caller's queue, so the handler never runs inside responseData.
 */
#include "platform/net/DataRequest.h"

#include "platform/net/Session.h"

#include <cassert>

namespace net {

DataRequest::DataRequest(std::weak_ptr<Session> session, std::expected<UrlRequest, SessionError> request,
                         std::optional<foundation::Url> url)
    : m_session(std::move(session))
    , m_request(std::move(request))
    , m_url(std::move(url)) {}

DataRequest& DataRequest::validate() {
    m_validate = true;
    return *this;
}

void DataRequest::responseData(foundation::DispatchQueue& queue, Handler handler,
                               DataResponseSerializer serializer) {
    // The assert works only in debug builds; m_sent is set either way.
    assert(!m_sent && "a request is sent once");
    m_sent = true;
    // The queue is captured by reference, which is why it must outlive the request.
    auto deliver = [&queue, handler = std::move(handler)](DataResponse response) mutable {
        queue.async([handler = std::move(handler), response = std::move(response)]() mutable {
            handler(std::move(response));
        });
    };

    if (!m_request) {
        // No request is set, because none could be built.
        deliver(DataResponse{.result = std::unexpected(m_request.error())});
        return;
    }
    if (!m_url) {
        deliver(
            DataResponse{.request = *m_request,
                         .result = std::unexpected(SessionError::invalidUrl(m_request->url.value_or("")))});
        return;
    }
    // The session is held weakly, so a pending request does not keep it alive; once it is gone the
    // handler gets a cancelled error.
    auto session = m_session.lock();
    if (!session) {
        deliver(DataResponse{.request = *m_request,
                             .result = std::unexpected(SessionError::sessionTaskFailed(
                                 UrlErrorCode::cancelled, "session is gone"))});
        return;
    }
    session->perform(*m_request, *m_url, std::move(deliver), m_validate, serializer);
}

} // namespace net
