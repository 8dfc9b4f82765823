#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/formats/Url.h"
#include "platform/net/DataRequest.h"
#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpMethod.h"
#include "platform/net/ParameterEncoding.h"
#include "platform/net/ServerTrustManager.h"
#include "platform/net/SessionConfiguration.h"

#include <memory>
#include <optional>
#include <string>

namespace net {

namespace curl {
class TransferWorker;
}

// An HTTP client session: builds requests, runs them on a worker thread of its
// own and hands each response to the queue its handler asks for.
//
//     auto session = net::Session::create(net::SessionConfiguration::standard(), trustManager);
//     session->request("https://api.example.com/items", net::HttpMethod::get)
//         ->validate()
//         .responseData(foundation::DispatchQueue::main(), [](net::DataResponse response) { ... });
//
// With a trust manager, connections to a host of its table are judged by that
// host's evaluator inside the TLS handshake. Destroying the session cancels
// the transfers still running; their handlers get a "cancelled" failure.
class PLATFORM_API Session : public std::enable_shared_from_this<Session> {
public:
    // A session with its own worker thread; with a trust manager, hosts are
    // evaluated as it says, inside the TLS handshake.
    static std::shared_ptr<Session>
    create(SessionConfiguration configuration = SessionConfiguration::standard(),
           std::shared_ptr<const ServerTrustManager> serverTrustManager = nullptr);
    ~Session();

    // A request, not yet sent: it goes out when responseData() is called. An
    // invalid address, parameters or header field make a request that answers
    // with that error. Two overloads rather than a defaulted optional: a
    // default `std::nullopt` would need the whole JSON type in every file that
    // includes this header.
    std::shared_ptr<DataRequest> request(const std::string& url, HttpMethod method = HttpMethod::get);
    // The same, with parameters encoded as `encoding` says and extra header fields.
    std::shared_ptr<DataRequest> request(const std::string& url, HttpMethod method,
                                         const std::optional<Parameters>& parameters,
                                         ParameterEncoding encoding = ParameterEncoding::urlQuery,
                                         HttpHeaders headers = {});
    // The same for an address already parsed, which is not parsed again.
    std::shared_ptr<DataRequest> request(const foundation::Url& url, HttpMethod method,
                                         const std::optional<Parameters>& parameters,
                                         ParameterEncoding encoding = ParameterEncoding::urlQuery,
                                         HttpHeaders headers = {});

    // What the session was made with.
    const SessionConfiguration& configuration() const { return m_configuration; }
    // The trust manager; null for the standard validation alone.
    const std::shared_ptr<const ServerTrustManager>& serverTrustManager() const {
        return m_serverTrustManager;
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

protected:
    // For subclasses; callers use create().
    Session(SessionConfiguration configuration, std::shared_ptr<const ServerTrustManager> serverTrustManager);

private:
    friend class DataRequest;
    // Starts `request`, whose address is `url`, on the worker; `completion`
    // runs on the worker thread.
    void perform(const UrlRequest& request, const foundation::Url& url,
                 std::function<void(DataResponse)> completion, bool validate,
                 const DataResponseSerializer& serializer);

    SessionConfiguration m_configuration;
    std::shared_ptr<const ServerTrustManager> m_serverTrustManager;
    std::unique_ptr<curl::TransferWorker> m_worker;
};

} // namespace net
