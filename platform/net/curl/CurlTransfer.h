#pragma once

#include "platform/net/HttpUrlResponse.h"
#include "platform/net/PinnedCertificatesTrustEvaluator.h"
#include "platform/net/SessionConfiguration.h"
#include "platform/net/SessionError.h"
#include "platform/net/UrlRequest.h"
#include "platform/net/curl/CurlHandles.h"

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace net::curl {

// What a finished transfer gives: the response and its body, or the failure.
struct TransferOutcome {
    std::optional<HttpUrlResponse> response;
    std::optional<std::string> body;
    std::optional<SessionError> error;
};

// One HTTP exchange on one easy handle. With an evaluator, the server's chain
// is judged by it as OpenSSL's certificate verification, so a refusal aborts
// the handshake before any request byte is written.
class CurlTransfer {
public:
    using Completion = std::function<void(TransferOutcome)>;

    struct Trust {
        std::shared_ptr<const PinnedCertificatesTrustEvaluator> evaluator;
        std::string host;
    };

    // The transfer for `request`, or the failure that stops it from being sent.
    static std::expected<std::unique_ptr<CurlTransfer>, SessionError>
    create(const UrlRequest& request, const SessionConfiguration& configuration, std::optional<Trust> trust,
           Completion completion);

    CURL* handle() const { return m_handle.get(); }

    // Reports the outcome of libcurl's `result` to the completion.
    void finish(CURLcode result);
    // Reports the transfer as cancelled without it having run to its end.
    void cancel();

    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

private:
    CurlTransfer(EasyHandle handle, std::optional<Trust> trust, Completion completion);
    std::optional<SessionError> configure(const UrlRequest& request,
                                          const SessionConfiguration& configuration);

    static size_t receiveBody(char* data, size_t size, size_t count, void* self);
    static size_t receiveHeader(char* data, size_t size, size_t count, void* self);
    static CURLcode prepareTlsContext(CURL* handle, void* sslContext, void* self);
    static int verifyServer(x509_store_ctx_st* context, void* self);

    EasyHandle m_handle;
    HeaderList m_headerList;
    std::optional<Trust> m_trust;
    Completion m_completion;
    std::string m_requestBody;
    std::string m_body;
    HttpUrlResponse m_response;
    bool m_sawStatusLine = false;
    char m_errorText[CURL_ERROR_SIZE] = {};
};

} // namespace net::curl
