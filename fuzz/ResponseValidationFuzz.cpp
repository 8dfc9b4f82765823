// Response validation against what a server may send: the request's Accept
// field, the response's status and Content-Type, and a body.
#include "FuzzInput.h"
#include "platform/net/ResponseValidation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parts = fuzzing::splitInput(data, size, 4);
    net::UrlRequest request;
    request.url = "https://backend.example/plant/user/widget";
    request.method = net::HttpMethod::get;
    if (!parts[0].empty())
        request.headers.update("accept", parts[0]);
    net::HttpUrlResponse response;
    response.statusCode = parts[1].empty() ? 200 : static_cast<unsigned char>(parts[1][0]) * 3;
    response.headers.update("Content-Type", parts[2]);
    response.url = *request.url;
    response.mimeType();
    net::validateResponse(request, response, parts[3].empty() ? std::nullopt : std::optional(parts[3]));
    return 0;
}
