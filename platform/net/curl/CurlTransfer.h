#pragma once

#include "platform/net/HttpUrlResponse.h"
#include "platform/net/PinnedCertificatesTrustEvaluator.h"
#include "platform/net/SessionConfiguration.h"
#include "platform/net/SessionError.h"
#include "platform/net/UrlRequest.h"
#include "platform/net/curl/CurlHandles.h"

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct ssl_st;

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
//
// What it accepts is bounded: the body by the configuration's maximum, the
// response head by a fixed size and field count, the time by an idle limit
// (no data for `timeoutInterval`) and an overall one.
class CurlTransfer {
public:
    using Completion = std::function<void(TransferOutcome)>;
    using Clock = std::chrono::steady_clock;

    struct Trust {
        std::shared_ptr<const PinnedCertificatesTrustEvaluator> evaluator;
        std::string host;
    };

    // What one TLS connection carries beside OpenSSL's state. It belongs to
    // the connection (its SSL_CTX), not to the transfer that opened it:
    // later transfers reuse the connection after that one is gone, and
    // OpenSSL may verify a certificate for as long as the connection lives.
    struct TlsConnection {
        std::optional<Trust> trust;
        // Whether the peer ended the TLS session properly; without it a body
        // that runs to the end of the connection may have been cut short.
        bool closeNotifyReceived = false;
    };

    // The response head may hold this many bytes and fields at most.
    static constexpr std::size_t maximumHeaderLength = 64 * 1024;
    static constexpr std::size_t maximumHeaderFieldCount = 256;

    // The transfer for `request`, or the failure that stops it from being
    // sent. `httpsOnly` refuses every other scheme, redirects included.
    static std::expected<std::unique_ptr<CurlTransfer>, SessionError>
    create(const UrlRequest& request, const SessionConfiguration& configuration, std::optional<Trust> trust,
           bool httpsOnly, Completion completion);

    CURL* handle() const { return m_handle.get(); }

    // When the transfer times out for want of data, unless some arrives first.
    Clock::time_point idleDeadline() const { return m_lastActivity + m_idleTimeout; }

    // Reports the outcome of libcurl's `result` to the completion.
    void finish(CURLcode result);
    // Reports that no data came before the idle deadline.
    void finishIdle();
    // Reports the transfer as cancelled without it having run to its end.
    void cancel();

    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

private:
    CurlTransfer(EasyHandle handle, std::optional<Trust> trust, Completion completion);
    std::optional<SessionError> configure(const UrlRequest& request,
                                          const SessionConfiguration& configuration, bool httpsOnly);
    // Takes hold of the TLS connection the request goes out on.
    void adoptConnection();
    bool connectionWasEvaluated() const;
    bool bodyEndIsUnproven() const;
    void complete(TransferOutcome outcome);

    static size_t receiveBody(char* data, size_t size, size_t count, void* self);
    static size_t receiveHeader(char* data, size_t size, size_t count, void* self);
    static int reportProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded,
                              curl_off_t uploadTotal, curl_off_t uploaded);
    static int checkBeforeRequest(void* self, char* remoteAddress, char* localAddress, int remotePort,
                                  int localPort);
    static CURLcode prepareTlsContext(CURL* handle, void* sslContext, void* self);
    static int verifyServer(x509_store_ctx_st* context, void* connection);
    static void observeTlsMessage(int written, int version, int contentType, const void* data, size_t length,
                                  ssl_st* ssl, void* connection);

    EasyHandle m_handle;
    HeaderList m_headerList;
    std::optional<Trust> m_trust;
    std::shared_ptr<TlsConnection> m_connection;
    bool m_headRequest = false;
    Completion m_completion;
    std::string m_requestBody;
    std::string m_body;
    std::size_t m_maximumBodyLength = 0;
    std::size_t m_headerLength = 0;
    HttpUrlResponse m_response;
    bool m_sawStatusLine = false;
    // Why the transfer was stopped from one of its own callbacks.
    std::optional<SessionError> m_refusal;
    std::chrono::milliseconds m_idleTimeout{0};
    Clock::time_point m_lastActivity = Clock::now();
    curl_off_t m_progress = 0;
    char m_errorText[CURL_ERROR_SIZE] = {};
};

} // namespace net::curl
