/*
 * Builds the HTTPS address of an endpoint's request, the serializer that decides when an empty
 * body passes, and the mapping of failed responses to APIClientError. Every failure path logs
 * through the shared NetworkLogger and completes through the caller's Fail callback exactly once.
 * handleFailure checks a timeout first, then a missing body, then whether the body decodes as a
 * ClientError, and hands undecodable bodies to failDecoding.
 */
#include "backend/ResponseHandling.h"

#include "backend/ClientError.h"
#include "backend/NetworkLogger.h"
#include "platform/foundation/formats/Url.h"
#include "platform/net/UrlErrorCode.h"

#include <mutex>
#include <optional>
#include <utility>

namespace dewdrop::response_handling {

namespace {

// Every request of one configuration has the same address: the last one
// parsed is kept with its text, from whatever thread requests come.
std::optional<foundation::Url> parsedAddress(const std::string& text) {
    static std::mutex mutex;
    static std::optional<std::pair<std::string, foundation::Url>> last;
    {
        // The cached pair is checked and written under the lock, but parsing happens outside it,
        // so two threads may both parse the same text; only successful parses are stored.
        std::lock_guard lock(mutex);
        if (last && last->first == text)
            return last->second;
    }
    auto url = foundation::Url::parse(text);
    if (url) {
        std::lock_guard lock(mutex);
        last.emplace(text, *url);
    }
    return url;
}

} // namespace

std::expected<foundation::Url, APIClientError> requestUrl(const Endpoint& endpoint) {
    auto text = endpoint.url();
    auto url = text ? parsedAddress(*text) : std::nullopt;
    if (!url || url->scheme() != "https" || !url->host())
        return std::unexpected(APIClientError::invalidURL());
    return std::move(*url);
}

net::DataResponseSerializer serializer() {
    return net::DataResponseSerializer{.emptyResponseCodes = {200, 201, 204, 205},
                                       .emptyRequestMethods = {net::HttpMethod::head}};
}

void handleFailure(const Endpoint& endpoint, const net::DataResponse& response, const Fail& fail) {
    auto& logger = NetworkLogger::shared();
    const auto& failure = response.result.error();
    // A timeout wins even when some body arrived, so the body is never decoded in that case.
    if (failure.code() == static_cast<int>(net::UrlErrorCode::timedOut)) {
        logger.logResponse(
            ResponseLogging::failure(APIClientError::timeout().debugMessage(), endpoint, std::nullopt));
        fail(APIClientError::timeout());
        return;
    }
    if (!response.data) {
        logger.logResponse(
            ResponseLogging::failure(APIClientError::networkError().debugMessage(), endpoint, std::nullopt));
        fail(APIClientError::networkError());
        return;
    }
    // A body that is not shaped like a ClientError becomes a decoding failure, which completes
    // before it logs.
    auto decoded = ClientError::decode(*response.data);
    if (!decoded) {
        failDecoding(endpoint, decoded.error(), fail);
        return;
    }
    const auto& error = *decoded;
    auto status = failure.responseCode();
    // An absent response code stays absent rather than becoming zero.
    error->setStatusCode(status ? std::optional<std::int64_t>(*status) : std::nullopt);
    // The service name is the method's name, " - " and the path, so it reads like "GET -
    // /plant/user/widget".
    error->setServiceName(std::string(net::name(endpoint.method())) + " - " + endpoint.path());
    logger.logResponse(ResponseLogging::failure(error->message(), endpoint, response.data));
    fail(APIClientError::handledError(error));
}

void failDecoding(const Endpoint& endpoint, foundation::DecodingError error, const Fail& fail) {
    auto failure = APIClientError::decoding(std::move(error));
    fail(failure);
    NetworkLogger::shared().logResponse(
        ResponseLogging::failure(failure.debugMessage(), endpoint, std::nullopt));
}

void refuse(const Endpoint& endpoint, APIClientError error, const Fail& fail) {
    NetworkLogger::shared().logResponse(
        ResponseLogging::failure(error.debugMessage(), endpoint, std::nullopt));
    fail(std::move(error));
}

} // namespace dewdrop::response_handling
