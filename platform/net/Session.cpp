/*
 * Builds DataRequests and runs them. The string overload parses the address; when that fails, it
 * gives back a request that carries invalidUrl. The Url overload checks the header fields, encodes
 * the parameters and records the address the request will go to. perform, which DataRequest
 * reaches as a friend, applies the trust manager's rules and wraps the completion so that
 * validation and serialisation run on the worker. It then builds a CurlTransfer and hands it to
 * the worker.
 */
#include "platform/net/Session.h"

#include "platform/foundation/formats/Url.h"
#include "platform/net/ResponseValidation.h"
#include "platform/net/curl/TransferWorker.h"

#include <nlohmann/json.hpp>

namespace net {

// Each session owns its worker, which is destroyed with the session.
Session::Session(SessionConfiguration configuration,
                 std::shared_ptr<const ServerTrustManager> serverTrustManager)
    : m_configuration(std::move(configuration))
    , m_serverTrustManager(std::move(serverTrustManager))
    , m_worker(std::make_unique<curl::TransferWorker>()) {}

Session::~Session() = default;

// The constructor is protected, so std::make_shared cannot reach it and plain new is used. The
// session must be owned by a shared_ptr for weak_from_this in request() to give a live pointer.
std::shared_ptr<Session> Session::create(SessionConfiguration configuration,
                                         std::shared_ptr<const ServerTrustManager> serverTrustManager) {
    return std::shared_ptr<Session>(new Session(std::move(configuration), std::move(serverTrustManager)));
}

// Forwards with no parameters, URL-query encoding and no extra header fields.
std::shared_ptr<DataRequest> Session::request(const std::string& url, HttpMethod method) {
    return request(url, method, std::nullopt);
}

std::shared_ptr<DataRequest> Session::request(const std::string& url, HttpMethod method,
                                              const std::optional<Parameters>& parameters,
                                              ParameterEncoding encoding, HttpHeaders headers) {
    if (auto parsed = foundation::Url::parse(url))
        return request(*parsed, method, parameters, encoding, std::move(headers));
    // Even an unparsable address gives a request; it has no address and reports invalidUrl once it
    // runs.
    return std::shared_ptr<DataRequest>(
        new DataRequest(weak_from_this(), std::unexpected(SessionError::invalidUrl(url)), std::nullopt));
}

std::shared_ptr<DataRequest> Session::request(const foundation::Url& url, HttpMethod method,
                                              const std::optional<Parameters>& parameters,
                                              ParameterEncoding encoding, HttpHeaders headers) {
    std::expected<UrlRequest, SessionError> built = std::unexpected(SessionError::invalidUrl(""));
    std::optional<foundation::Url> address = url;
    // Header fields are checked before encoding. A refused field leaves the address as it was
    // given.
    if (const auto* invalid = firstInvalidHeader(headers)) {
        built = std::unexpected(SessionError::invalidHeaderField(invalid->name));
    } else {
        built =
            encode(encoding,
                   UrlRequest{.url = url.absoluteString(), .method = method, .headers = std::move(headers)},
                   parameters);
        // Parameters in the query make another address.
        if (built && built->url != url.absoluteString())
            address = foundation::Url::parse(built->url.value_or(""));
    }
    return std::shared_ptr<DataRequest>(
        new DataRequest(weak_from_this(), std::move(built), std::move(address)));
}

void Session::perform(const UrlRequest& request, const foundation::Url& url,
                      std::function<void(DataResponse)> completion, bool validate,
                      const DataResponseSerializer& serializer) {
    std::optional<curl::CurlTransfer::Trust> trust;
    // Trust evaluation means nothing over plain http: a session that has any
    // sends nothing in clear.
    if (m_serverTrustManager && url.scheme() != "https") {
        completion(DataResponse{.request = request,
                                .result = std::unexpected(SessionError::sessionTaskFailed(
                                    UrlErrorCode::appTransportSecurityRequiresSecureConnection,
                                    "a session that evaluates server trust sends https requests only"))});
        return;
    }
    if (m_serverTrustManager) {
        // An address without a host is looked up under the empty name.
        std::string host = url.host().value_or("");
        if (auto evaluator = m_serverTrustManager->evaluator(host)) {
            trust = curl::CurlTransfer::Trust{std::move(evaluator), host};
        } else if (m_serverTrustManager->allHostsMustBeEvaluated()) {
            completion(DataResponse{.request = request,
                                    .result = std::unexpected(SessionError::sessionTaskFailed(
                                        UrlErrorCode::cancelled, "no trust evaluator for host " + host))});
            return;
        }
    }

    // Everything is captured by value, because finish runs on the worker thread after perform has
    // returned. A transfer error skips validation, and validation runs only when a response
    // arrived. The serialiser receives the failure and makes the final result from it.
    auto finish = [request, completion, validate, serializer](curl::TransferOutcome outcome) {
        std::optional<SessionError> failure = outcome.error;
        if (!failure && validate && outcome.response)
            failure = validateResponse(request, *outcome.response, outcome.body);
        DataResponse response{.request = request, .response = outcome.response, .data = outcome.body};
        response.result = serializer.serialize(response.request, response.response, response.data, failure);
        completion(std::move(response));
    };
    // With a trust manager, libcurl is allowed the https protocol alone.
    auto transfer = curl::CurlTransfer::create(request, m_configuration, std::move(trust),
                                               /*httpsOnly=*/m_serverTrustManager != nullptr, finish);
    // A transfer that cannot be set up is reported at once, on the calling thread rather than on
    // the worker.
    if (!transfer) {
        completion(DataResponse{.request = request, .result = std::unexpected(transfer.error())});
        return;
    }
    m_worker->start(std::move(*transfer));
}

} // namespace net
