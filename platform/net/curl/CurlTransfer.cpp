/*
 * Runs one libcurl easy transfer. create() makes the handle, and configure() sets its options and
 * registers static callbacks that get `this` back through libcurl's data pointers. The transfer
 * therefore lives on the heap, at an address that never changes while libcurl runs it. The body
 * and header callbacks collect the response within limits and record a refusal whenever they stop
 * libcurl; the progress callback notes activity for the idle check. For TLS, prepareTlsContext
 * attaches a shared TlsConnection record to each new SSL_CTX, holding the trust it was made with
 * and whether close_notify arrived, and checkBeforeRequest compares that record with this
 * transfer's trust before every request. finish, finishIdle and cancel each build a
 * TransferOutcome and pass it to complete.
 */
#include "platform/net/curl/CurlTransfer.h"

#include "platform/foundation/text/SecretText.h"
#include "platform/net/AsciiText.h"

#include <fmt/format.h>
#include <openssl/ssl.h>

namespace net::curl {

namespace {

// Codes not listed here become unknown (-1). CURLE_FILESIZE_EXCEEDED is what
// CURLOPT_MAXFILESIZE_LARGE gives for a body announced as too long.
UrlErrorCode urlErrorCode(CURLcode result) {
    switch (result) {
    case CURLE_OPERATION_TIMEDOUT:
        return UrlErrorCode::timedOut;
    case CURLE_COULDNT_CONNECT:
        return UrlErrorCode::cannotConnectToHost;
    case CURLE_COULDNT_RESOLVE_HOST:
        return UrlErrorCode::cannotFindHost;
    case CURLE_PEER_FAILED_VERIFICATION:
        return UrlErrorCode::serverCertificateUntrusted;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
        return UrlErrorCode::secureConnectionFailed;
    case CURLE_URL_MALFORMAT:
        return UrlErrorCode::badUrl;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return UrlErrorCode::unsupportedUrl;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return UrlErrorCode::networkConnectionLost;
    case CURLE_WEIRD_SERVER_REPLY:
        return UrlErrorCode::badServerResponse;
    case CURLE_FILESIZE_EXCEEDED:
        return UrlErrorCode::dataLengthExceedsMaximum;
    default:
        return UrlErrorCode::unknown;
    }
}

// libcurl drops a custom field written as "Name:" with nothing after it; an
// empty value is written as "Name;".
std::string headerLine(const HttpHeader& header) {
    if (header.value.empty())
        return header.name + ";";
    return header.name + ": " + header.value;
}

// The SSL_CTX of a connection holds a reference to its TlsConnection, dropped
// when OpenSSL frees the context with the connection.
using ConnectionReference = std::shared_ptr<CurlTransfer::TlsConnection>;

// OpenSSL calls this when it frees a context. It deletes the heap shared_ptr and so drops one
// reference; the TlsConnection lives on while a transfer's m_connection still holds it.
void releaseConnection(void*, void* reference, CRYPTO_EX_DATA*, int, long, void*) {
    delete static_cast<ConnectionReference*>(reference);
}

int connectionIndex() {
    // The slot index is taken once per process. It is negative when OpenSSL cannot give one, which
    // prepareTlsContext checks.
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, releaseConnection);
    return index;
}

bool isChunked(const HttpHeaders& headers) {
    // The search ignores case and finds the word anywhere, so "gzip, Chunked" counts.
    return asciiLowercase(headers.value("Transfer-Encoding").value_or("")).find("chunked") !=
           std::string::npos;
}

} // namespace

CurlTransfer::CurlTransfer(EasyHandle handle, std::optional<Trust> trust, Completion completion)
    : m_handle(std::move(handle))
    , m_trust(std::move(trust))
    , m_completion(std::move(completion)) {}

std::expected<std::unique_ptr<CurlTransfer>, SessionError>
CurlTransfer::create(const UrlRequest& request, const SessionConfiguration& configuration,
                     std::optional<Trust> trust, bool httpsOnly, Completion completion) {
    // The global set-up must come before the first easy handle.
    ensureGlobalInit();
    EasyHandle handle(curl_easy_init());
    if (!handle)
        return std::unexpected(SessionError::sessionTaskFailed(UrlErrorCode::unknown, "no transfer handle"));
    // The transfer is on the heap before configure runs, because configure hands `this` to
    // libcurl. Moving the unique_ptr later does not move the object.
    std::unique_ptr<CurlTransfer> transfer(
        new CurlTransfer(std::move(handle), std::move(trust), std::move(completion)));
    // On failure the transfer and its handle are destroyed here and the completion is never
    // called; the caller reports the error.
    if (auto failure = transfer->configure(request, configuration, httpsOnly))
        return std::unexpected(*failure);
    return transfer;
}

std::optional<SessionError> CurlTransfer::configure(const UrlRequest& request,
                                                    const SessionConfiguration& configuration,
                                                    bool httpsOnly) {
    CURL* handle = m_handle.get();
    if (!request.url)
        return SessionError::invalidUrl("");
    if (curl_easy_setopt(handle, CURLOPT_URL, request.url->c_str()) != CURLE_OK)
        return SessionError::invalidUrl(*request.url);

    // Stores `this` in the handle, so code holding only the easy handle can reach the transfer.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    // libcurl must not use signals, because it runs on a worker thread inside a larger process.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // libcurl writes its detail text into this member buffer, which finish reads; the buffer lives
    // as long as the handle.
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, m_errorText);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, httpsOnly ? "https" : "http,https");
    // Redirects are not followed: a redirect may lead to a host that the trust
    // settings do not cover, carrying the request's credentials with it.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);

    // The idle limit is kept by the worker (see idleDeadline); libcurl keeps
    // the limit on connecting and the overall one.
    m_idleTimeout = configuration.timeoutInterval;
    // Connecting gets the same limit as idling (60 s by default); the whole request gets
    // resourceTimeoutInterval (300 s by default).
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(configuration.timeoutInterval.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(configuration.resourceTimeoutInterval.count()));
    // Progress reports are switched on for reportProgress.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::reportProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);

    m_maximumBodyLength = configuration.maximumResponseBodyLength;
    // Refuses a body announced as too long before any of it is read.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_maximumBodyLength));

    // Checks the peer's chain and, with the value 2, that its certificate names the host.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // A resumed TLS session skips certificate verification, and with it the pin.
    curl_easy_setopt(handle, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    // When these are absent, libcurl's built-in locations apply.
    if (configuration.certificateAuthorityFile)
        curl_easy_setopt(handle, CURLOPT_CAINFO, configuration.certificateAuthorityFile->c_str());
    if (configuration.certificateAuthorityDirectory)
        curl_easy_setopt(handle, CURLOPT_CAPATH, configuration.certificateAuthorityDirectory->c_str());
    // Every TLS connection is set up by prepareTlsContext. Under a TLS library
    // that cannot take it the request would go out unpinned: it fails instead.
    if (curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, &CurlTransfer::prepareTlsContext) != CURLE_OK ||
        curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, this) != CURLE_OK ||
        curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, &CurlTransfer::checkBeforeRequest) != CURLE_OK ||
        curl_easy_setopt(handle, CURLOPT_PREREQDATA, this) != CURLE_OK)
        return SessionError::sessionTaskFailed(UrlErrorCode::secureConnectionFailed,
                                               "the TLS library cannot take the session's trust settings");

    // An absent method means GET, which needs no option. HEAD asks for no body, and every other
    // method is sent by name.
    HttpMethod method = request.method.value_or(HttpMethod::get);
    m_headRequest = method == HttpMethod::head;
    if (method == HttpMethod::head)
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    else if (method != HttpMethod::get)
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, std::string(name(method)).c_str());
    bool sendsBody = method == HttpMethod::post || method == HttpMethod::put || method == HttpMethod::patch;
    // A body goes out whenever one is given, and always for POST, PUT and PATCH.
    if (request.body || sendsBody) {
        // An empty body still goes out with "Content-Length: 0".
        m_requestBody = request.body.value_or("");
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, m_requestBody.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_requestBody.size()));
    }

    // curl_slist_append copies each line, so the local copy can be wiped as soon as it is
    // appended.
    curl_slist* list = nullptr;
    for (const auto& header : request.headers) {
        std::string line = headerLine(header);
        list = curl_slist_append(list, line.c_str());
        foundation::wipeSecret(line);
    }
    // The body is sent at once; no interim "100 Continue" round trip.
    list = curl_slist_append(list, "Expect:");
    // The list stays owned by the transfer while libcurl points at it, and it is wiped when freed.
    m_headerList.reset(list);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, m_headerList.get());

    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlTransfer::receiveBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &CurlTransfer::receiveHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    return std::nullopt;
}

// Room is checked by subtraction, which cannot wrap because m_body never grows beyond the maximum.
// With 4 MiB allowed and 4 MiB − 10 bytes stored, a 16-byte piece is refused. Returning 0 instead
// of `length` makes libcurl abort, and finish then reports m_refusal instead of libcurl's write
// error.
size_t CurlTransfer::receiveBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    const std::size_t length = size * count;
    transfer->m_lastActivity = Clock::now();
    if (length > transfer->m_maximumBodyLength - transfer->m_body.size()) {
        transfer->m_refusal = SessionError::sessionTaskFailed(
            UrlErrorCode::dataLengthExceedsMaximum,
            fmt::format("the response body is longer than {} bytes", transfer->m_maximumBodyLength));
        return 0;
    }
    transfer->m_body.append(data, length);
    return length;
}

// The byte count covers every head line, including those of interim responses, because a new
// status line does not reset it. A line that arrives when the stored fields already number
// maximumHeaderFieldCount is refused.
size_t CurlTransfer::receiveHeader(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    std::string_view line(data, size * count);
    transfer->m_lastActivity = Clock::now();
    transfer->m_headerLength += line.size();
    if (transfer->m_headerLength > maximumHeaderLength ||
        transfer->m_response.headers.size() >= maximumHeaderFieldCount) {
        transfer->m_refusal = SessionError::sessionTaskFailed(
            UrlErrorCode::badServerResponse,
            fmt::format("the response head is longer than {} bytes or {} fields", maximumHeaderLength,
                        maximumHeaderFieldCount));
        return 0;
    }
    // After "HTTP/1.1 100 Continue", the fields of the final head replace those of the interim
    // one. m_sawStatusLine tells finish that some response arrived.
    if (line.starts_with("HTTP/")) {
        // A new status line (after "100 Continue") starts a new response head.
        transfer->m_response.headers = {};
        transfer->m_sawStatusLine = true;
        return line.size();
    }
    // Lines without a colon, such as the blank line that ends a head, are ignored.
    auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        transfer->m_response.headers.update(std::string(trimmingWhitespace(line.substr(0, colon))),
                                            std::string(trimmingWhitespace(line.substr(colon + 1))));
    }
    return line.size();
}

// libcurl calls this often, even when nothing moves. Only a change in the total of bytes sent and
// received resets the idle clock. Returning 0 lets the transfer go on.
int CurlTransfer::reportProgress(void* self, curl_off_t, curl_off_t downloaded, curl_off_t,
                                 curl_off_t uploaded) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    if (downloaded + uploaded != transfer->m_progress) {
        transfer->m_progress = downloaded + uploaded;
        transfer->m_lastActivity = Clock::now();
    }
    return 0;
}

// Runs once the connection is ready, before the request is written: a pinned
// request goes out only on a connection that this transfer's evaluator
// judged, whether libcurl made it now or reuses it.
int CurlTransfer::checkBeforeRequest(void* self, char*, char*, int, int) {
    // The connection is adopted first, so that m_connection describes the connection used for this
    // request, whether new or reused.
    auto* transfer = static_cast<CurlTransfer*>(self);
    transfer->adoptConnection();
    // Transfers without pinned trust always go on.
    if (!transfer->m_trust || transfer->connectionWasEvaluated())
        return CURL_PREREQFUNC_OK;
    transfer->m_refusal = SessionError::sessionTaskFailed(
        UrlErrorCode::secureConnectionFailed, "the connection was not evaluated by the pinned trust");
    // The abort fails the transfer, and finish reports m_refusal instead of libcurl's own result.
    return CURL_PREREQFUNC_ABORT;
}

// Cleared first, so plain http, a backend other than OpenSSL or a context without a record leave
// no connection. The record is the one that prepareTlsContext stored in the SSL_CTX.
void CurlTransfer::adoptConnection() {
    m_connection = nullptr;
    curl_tlssessioninfo* session = nullptr;
    if (curl_easy_getinfo(m_handle.get(), CURLINFO_TLS_SSL_PTR, &session) != CURLE_OK || !session ||
        session->backend != CURLSSLBACKEND_OPENSSL || !session->internals)
        return;
    SSL_CTX* context = SSL_get_SSL_CTX(static_cast<SSL*>(session->internals));
    if (const auto* reference =
            static_cast<ConnectionReference*>(SSL_CTX_get_ex_data(context, connectionIndex())))
        m_connection = *reference;
}

// A connection made for an unpinned transfer has no trust and never passes. A connection made by
// another transfer passes when it has the same evaluator object and the same host, compared
// without regard to case.
bool CurlTransfer::connectionWasEvaluated() const {
    if (!m_connection || !m_connection->trust)
        return false;
    const auto& trust = *m_connection->trust;
    return trust.evaluator == m_trust->evaluator && equalsIgnoringAsciiCase(trust.host, m_trust->host);
}

// A body without a length and not chunked runs to the end of the connection;
// over TLS only the peer's close_notify proves that it was not cut short.
bool CurlTransfer::bodyEndIsUnproven() const {
    // Framing comes from a Content-Length, chunked coding, a HEAD request, or a status without a
    // body (1xx, 204, 304). Plain http has no record, so it is never held as unproven. A 200 over
    // TLS with neither length nor chunking, closed without close_notify, fails as
    // networkConnectionLost.
    const int status = m_response.statusCode;
    const bool framed = m_response.headers.value("Content-Length") || isChunked(m_response.headers) ||
                        m_headRequest || status == 204 || status == 304 || (status >= 100 && status < 200);
    return !framed && m_connection && !m_connection->closeNotifyReceived;
}

// libcurl calls this for each new connection's context, before the handshake.
CURLcode CurlTransfer::prepareTlsContext(CURL*, void* sslContext, void* self) {
    auto* context = static_cast<SSL_CTX*>(sslContext);
    auto* transfer = static_cast<CurlTransfer*>(self);
    // libcurl writes the TLS secrets to the file named by SSLKEYLOGFILE; with
    // them a capture of the connection gives away the bearer credential.
    SSL_CTX_set_keylog_callback(context, nullptr);
    // A renegotiation would change the peer's certificate under a connection
    // already judged; nothing here needs one.
    SSL_CTX_set_options(context, SSL_OP_NO_RENEGOTIATION);
    // A response cut short by the network must not pass for a whole one.
    SSL_CTX_clear_options(context, SSL_OP_IGNORE_UNEXPECTED_EOF);

    // Without a slot the connection cannot be recorded, so it is not set up.
    const int index = connectionIndex();
    if (index < 0)
        return CURLE_SSL_CERTPROBLEM;
    // The record keeps this transfer's trust; later transfers that reuse the connection are
    // compared against it.
    auto connection = std::make_shared<TlsConnection>(TlsConnection{.trust = transfer->m_trust});
    auto* reference = new ConnectionReference(connection);
    // A record already on the context is deleted before it is replaced, so the context holds a
    // single reference.
    delete static_cast<ConnectionReference*>(SSL_CTX_get_ex_data(context, index));
    // If OpenSSL does not take the reference, it is deleted here, since no free callback will ever
    // see it.
    if (SSL_CTX_set_ex_data(context, index, reference) != 1) {
        delete reference;
        return CURLE_SSL_CERTPROBLEM;
    }
    SSL_CTX_set_msg_callback(context, &CurlTransfer::observeTlsMessage);
    // The callbacks get a raw pointer; the reference stored in the context keeps it alive until
    // the context is freed.
    SSL_CTX_set_msg_callback_arg(context, connection.get());
    // With trust, this callback takes the place of OpenSSL's own chain verification, so the
    // evaluator alone decides. Without trust, the standard verification with the configured
    // anchors applies.
    if (transfer->m_trust)
        SSL_CTX_set_cert_verify_callback(context, &CurlTransfer::verifyServer, connection.get());
    return CURLE_OK;
}

// Registered only when the transfer has trust, so the dereference finds a value. A 0 fails the
// handshake.
int CurlTransfer::verifyServer(X509_STORE_CTX* context, void* connection) {
    const auto& trust = *static_cast<const TlsConnection*>(connection)->trust;
    return trust.evaluator->evaluate(context, trust.host) ? 1 : 0;
}

// `written` is 0 for received records. An alert record is a level byte followed by a description
// byte, so bytes[1] is the description.
void CurlTransfer::observeTlsMessage(int written, int, int contentType, const void* data, size_t length, SSL*,
                                     void* connection) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (!written && contentType == SSL3_RT_ALERT && length >= 2 && bytes[1] == SSL_AD_CLOSE_NOTIFY)
        static_cast<TlsConnection*>(connection)->closeNotifyReceived = true;
}

// The checks run in order: a libcurl failure (a callback's refusal takes precedence), no status
// line, then an unproven end of body. The response and the body are handed over only when all
// checks pass, and the status is read in every case.
void CurlTransfer::finish(CURLcode result) {
    TransferOutcome outcome;
    long status = 0;
    curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    m_response.statusCode = static_cast<int>(status);
    if (result != CURLE_OK) {
        if (m_refusal) {
            outcome.error = std::move(m_refusal);
        } else {
            // The buffer holds libcurl's detail when it filled it; otherwise the generic text for
            // the code is used.
            std::string reason = m_errorText[0] ? m_errorText : curl_easy_strerror(result);
            outcome.error = SessionError::sessionTaskFailed(urlErrorCode(result), std::move(reason));
        }
    } else if (!m_sawStatusLine) {
        outcome.error = SessionError::sessionTaskFailed(UrlErrorCode::badServerResponse, "no HTTP response");
    } else if (bodyEndIsUnproven()) {
        outcome.error = SessionError::sessionTaskFailed(
            UrlErrorCode::networkConnectionLost,
            "the connection ended without a TLS close_notify before the end of the body");
    } else {
        char* effectiveUrl = nullptr;
        curl_easy_getinfo(m_handle.get(), CURLINFO_EFFECTIVE_URL, &effectiveUrl);
        // Redirects are not followed, so this is the address the request went to.
        m_response.url = effectiveUrl ? effectiveUrl : "";
        outcome.response = std::move(m_response);
        outcome.body = std::move(m_body);
    }
    complete(std::move(outcome));
}

// Reported as timedOut with the limit in milliseconds, as in "no data for 60000 ms" under the
// default.
void CurlTransfer::finishIdle() {
    complete(TransferOutcome{
        .error = SessionError::sessionTaskFailed(UrlErrorCode::timedOut,
                                                 fmt::format("no data for {} ms", m_idleTimeout.count()))});
}

// Reported with code -999.
void CurlTransfer::cancel() {
    complete(TransferOutcome{.error = SessionError::sessionTaskFailed(UrlErrorCode::cancelled, "cancelled")});
}

// The completion is moved into a local before it is called, which leaves the member empty while it
// runs.
void CurlTransfer::complete(TransferOutcome outcome) {
    auto completion = std::move(m_completion);
    completion(std::move(outcome));
}

} // namespace net::curl
