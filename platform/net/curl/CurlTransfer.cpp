#include "platform/net/curl/CurlTransfer.h"

#include "platform/net/AsciiText.h"

#include <fmt/format.h>
#include <openssl/ssl.h>

namespace net::curl {

namespace {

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

} // namespace

CurlTransfer::CurlTransfer(EasyHandle handle, std::optional<Trust> trust, Completion completion)
    : m_handle(std::move(handle))
    , m_trust(std::move(trust))
    , m_completion(std::move(completion)) {}

std::expected<std::unique_ptr<CurlTransfer>, SessionError>
CurlTransfer::create(const UrlRequest& request, const SessionConfiguration& configuration,
                     std::optional<Trust> trust, Completion completion) {
    ensureGlobalInit();
    EasyHandle handle(curl_easy_init());
    if (!handle)
        return std::unexpected(SessionError::sessionTaskFailed(UrlErrorCode::unknown, "no transfer handle"));
    std::unique_ptr<CurlTransfer> transfer(
        new CurlTransfer(std::move(handle), std::move(trust), std::move(completion)));
    if (auto failure = transfer->configure(request, configuration))
        return std::unexpected(*failure);
    return transfer;
}

std::optional<SessionError> CurlTransfer::configure(const UrlRequest& request,
                                                    const SessionConfiguration& configuration) {
    CURL* handle = m_handle.get();
    if (!request.url)
        return SessionError::invalidUrl("");
    if (curl_easy_setopt(handle, CURLOPT_URL, request.url->c_str()) != CURLE_OK)
        return SessionError::invalidUrl(*request.url);

    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, m_errorText);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed: a redirect may lead to a host that the trust
    // settings do not cover, carrying the request's credentials with it.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(configuration.timeoutInterval.count()));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(configuration.timeoutInterval.count()));

    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // A resumed TLS session skips certificate verification, and with it the pin.
    curl_easy_setopt(handle, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    if (configuration.certificateAuthorityFile)
        curl_easy_setopt(handle, CURLOPT_CAINFO, configuration.certificateAuthorityFile->c_str());
    if (configuration.certificateAuthorityDirectory)
        curl_easy_setopt(handle, CURLOPT_CAPATH, configuration.certificateAuthorityDirectory->c_str());
    if (m_trust) {
        curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, &CurlTransfer::prepareTlsContext);
        curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, this);
    }

    HttpMethod method = request.method.value_or(HttpMethod::get);
    if (method == HttpMethod::head)
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    else if (method != HttpMethod::get)
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, std::string(name(method)).c_str());
    bool sendsBody = method == HttpMethod::post || method == HttpMethod::put || method == HttpMethod::patch;
    if (request.body || sendsBody) {
        // An empty body still goes out with "Content-Length: 0".
        m_requestBody = request.body.value_or("");
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, m_requestBody.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_requestBody.size()));
    }

    curl_slist* list = nullptr;
    for (const auto& header : request.headers)
        list = curl_slist_append(list, headerLine(header).c_str());
    // The body is sent at once; no interim "100 Continue" round trip.
    list = curl_slist_append(list, "Expect:");
    m_headerList.reset(list);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, m_headerList.get());

    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlTransfer::receiveBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &CurlTransfer::receiveHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    return std::nullopt;
}

size_t CurlTransfer::receiveBody(char* data, size_t size, size_t count, void* self) {
    static_cast<CurlTransfer*>(self)->m_body.append(data, size * count);
    return size * count;
}

size_t CurlTransfer::receiveHeader(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // A new status line (after "100 Continue") starts a new response head.
        transfer->m_response.headers = {};
        transfer->m_sawStatusLine = true;
        return line.size();
    }
    auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        transfer->m_response.headers.update(std::string(trimmingWhitespace(line.substr(0, colon))),
                                            std::string(trimmingWhitespace(line.substr(colon + 1))));
    }
    return line.size();
}

CURLcode CurlTransfer::prepareTlsContext(CURL*, void* sslContext, void* self) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(sslContext), &CurlTransfer::verifyServer, self);
    return CURLE_OK;
}

int CurlTransfer::verifyServer(X509_STORE_CTX* context, void* self) {
    const auto& trust = *static_cast<CurlTransfer*>(self)->m_trust;
    return trust.evaluator->evaluate(context, trust.host) ? 1 : 0;
}

void CurlTransfer::finish(CURLcode result) {
    TransferOutcome outcome;
    if (result != CURLE_OK) {
        std::string reason = m_errorText[0] ? m_errorText : curl_easy_strerror(result);
        outcome.error = SessionError::sessionTaskFailed(urlErrorCode(result), std::move(reason));
    } else if (!m_sawStatusLine) {
        outcome.error = SessionError::sessionTaskFailed(UrlErrorCode::badServerResponse, "no HTTP response");
    } else {
        long status = 0;
        curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &status);
        char* effectiveUrl = nullptr;
        curl_easy_getinfo(m_handle.get(), CURLINFO_EFFECTIVE_URL, &effectiveUrl);
        m_response.statusCode = static_cast<int>(status);
        m_response.url = effectiveUrl ? effectiveUrl : "";
        outcome.response = std::move(m_response);
        outcome.body = std::move(m_body);
    }
    auto completion = std::move(m_completion);
    completion(std::move(outcome));
}

void CurlTransfer::cancel() {
    auto completion = std::move(m_completion);
    completion(
        TransferOutcome{.error = SessionError::sessionTaskFailed(UrlErrorCode::cancelled, "cancelled")});
}

} // namespace net::curl
