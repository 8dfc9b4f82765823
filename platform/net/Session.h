#pragma once

#include "platform/foundation/Export.h"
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
    static std::shared_ptr<Session>
    create(SessionConfiguration configuration = SessionConfiguration::standard(),
           std::shared_ptr<const ServerTrustManager> serverTrustManager = nullptr);
    ~Session();

    // Without parameters. Two overloads rather than a defaulted optional: a
    // default `std::nullopt` would need the whole JSON type in every file that
    // includes this header.
    std::shared_ptr<DataRequest> request(const std::string& url, HttpMethod method = HttpMethod::get);
    std::shared_ptr<DataRequest> request(const std::string& url, HttpMethod method,
                                         const std::optional<Parameters>& parameters,
                                         ParameterEncoding encoding = ParameterEncoding::urlQuery,
                                         HttpHeaders headers = {});

    const SessionConfiguration& configuration() const { return m_configuration; }
    const std::shared_ptr<const ServerTrustManager>& serverTrustManager() const {
        return m_serverTrustManager;
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

protected:
    Session(SessionConfiguration configuration, std::shared_ptr<const ServerTrustManager> serverTrustManager);

private:
    friend class DataRequest;
    // Starts `request` on the worker; `completion` runs on the worker thread.
    void perform(const UrlRequest& request, std::function<void(DataResponse)> completion, bool validate,
                 const DataResponseSerializer& serializer);

    SessionConfiguration m_configuration;
    std::shared_ptr<const ServerTrustManager> m_serverTrustManager;
    std::unique_ptr<curl::TransferWorker> m_worker;
};

} // namespace net
