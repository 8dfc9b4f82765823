#pragma once

#include "backend/APIClientError.h"
#include "backend/EmptyResponse.h"
#include "backend/Endpoint.h"
#include "backend/NetworkLogger.h"
#include "backend/NetworkProtocol.h"
#include "backend/ResponseHandling.h"
#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/net/Session.h"

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <type_traits>

namespace dewdrop {

// Sends the requests of one family of endpoints over a session and hands the
// caller a typed result:
//
//     APIProvider<WidgetEndpointItem> provider(NetworkPinnedSslSession::session());
//     provider.request<GetWidgetResponse>(WidgetEndpointItem::getWidgetData,
//                                         [](APIResult<GetWidgetResponse> result) { ... });
//
// The request entry is logged on the caller's thread; response handling, its
// log entries and the completion (exactly once) run on the main queue. A
// plain value: copies share the session.
template <typename EndpointItemType>
requires std::derived_from<EndpointItemType, Endpoint> && std::copy_constructible<EndpointItemType>
class APIProvider {
public:
    using EndpointItem = EndpointItemType;

    explicit APIProvider(std::shared_ptr<net::Session> sessionManager)
        : m_sessionManager(std::move(sessionManager)) {}

    const std::shared_ptr<net::Session>& sessionManager() const { return m_sessionManager; }

    // Decodes a successful body into `T`. `networkFailureCompletion` is never
    // called: every failure, the network's included, reaches `completion`.
    // Without a completion nobody would receive the result: nothing is sent.
    template <Decodable T>
    void request(const EndpointItem& endpoint, std::function<void(APIResult<T>)> completion,
                 std::function<void()> networkFailureCompletion = {}) const {
        static_cast<void>(networkFailureCompletion);
        if (!completion)
            return;
        NetworkLogger::shared().logRequest(endpoint);

        auto url = response_handling::requestUrl(endpoint);
        if (!url) {
            foundation::DispatchQueue::main().async(
                [endpoint, completion = std::move(completion), error = url.error()] {
                    response_handling::refuse(endpoint, error, failWith(completion));
                });
            return;
        }
        const auto method = endpoint.method();
        m_sessionManager
            ->request(*url, method, endpoint.params(), encoding(method),
                      endpoint.headers().value_or(net::HttpHeaders{}))
            ->validate()
            .responseData(
                foundation::DispatchQueue::main(),
                [endpoint, completion = std::move(completion)](net::DataResponse response) {
                    handleResponse<T>(endpoint, response, completion);
                },
                response_handling::serializer());
    }

    // No file download exists in this system: the call does nothing and never
    // completes.
    void download(const std::string&, const std::optional<std::string>&,
                  std::function<void(APIResult<std::filesystem::path>)>) const {}

private:
    template <typename T>
    static response_handling::Fail failWith(const std::function<void(APIResult<T>)>& completion) {
        return [completion](APIClientError error) { completion(std::unexpected(std::move(error))); };
    }

    template <typename T>
    static void handleResponse(const EndpointItem& endpoint, const net::DataResponse& response,
                               const std::function<void(APIResult<T>)>& completion) {
        auto& logger = NetworkLogger::shared();
        if (response.request)
            logger.logCurlCommand(*response.request);
        if (!response.result) {
            response_handling::handleFailure(endpoint, response, failWith(completion));
            return;
        }
        const std::string& body = *response.result;
        if constexpr (std::is_same_v<T, EmptyResponse>) {
            if (body.empty()) {
                completion(EmptyResponse{});
                return;
            }
        }
        // An empty body of any other type fails to decode below, as no JSON.
        if (!body.empty())
            logger.logResponse(ResponseLogging::success(body, endpoint));
        auto decoded = foundation::Json::decode<T>(body);
        if (!decoded) {
            response_handling::failDecoding(endpoint, decoded.error(), failWith(completion));
            return;
        }
        completion(std::move(*decoded));
    }

    std::shared_ptr<net::Session> m_sessionManager;
};

} // namespace dewdrop
