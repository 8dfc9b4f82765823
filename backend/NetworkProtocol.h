#pragma once

#include "backend/APIClientError.h"
#include "backend/EmptyResponse.h"
#include "backend/Endpoint.h"
#include "platform/foundation/formats/Json.h"

#include <concepts>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace dewdrop {

// A type the provider can decode a response body into.
template <typename T>
concept Decodable = foundation::JsonKeyed<T> || foundation::JsonCustom<T>;

// The interface of a provider for one family of endpoints (its EndpointItem):
//   request<T>(endpoint, completion, networkFailureCompletion) sends the
//     endpoint's request and completes once, on the main queue, with a T or an
//     APIClientError;
//   download(from, fileName, completion) fetches a file.
template <typename Provider>
concept NetworkProtocol = std::derived_from<typename Provider::EndpointItem, Endpoint> &&
    requires(const Provider& provider, const typename Provider::EndpointItem& endpoint,
             std::function<void(APIResult<EmptyResponse>)> completion,
             std::function<void(APIResult<std::filesystem::path>)> downloaded) {
    provider.template request<EmptyResponse>(endpoint, completion, std::function<void()>{});
    provider.download(std::string(), std::optional<std::string>(), downloaded);
};

} // namespace dewdrop
