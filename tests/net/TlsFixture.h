/*
 * Provides helpers for the session tests. `testConfiguration` trusts only the test PKI.
 * `pinnedSession` builds a session whose trust manager pins given certificates for one host.
 * `fetch` turns a request's asynchronous callback into a returned response by running the main
 * loop. Tests build a session with `pinnedSession`, make a request on it, then pass the request to
 * `fetch`.
 */
#pragma once

#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/net/Session.h"
#include "tools/loopback-https/HttpsServer.h"
#include "tools/loopback-https/TestCertificates.h"

#include <chrono>
#include <gtest/gtest.h>

namespace nettest {

inline net::Certificate certificateOf(const loopback::TlsIdentity& identity) {
    // The parsed result is dereferenced unchecked, so the identity's DER must parse.
    return *net::Certificate::fromDer(identity.der());
}

// A configuration that trusts the test root only.
inline net::SessionConfiguration testConfiguration() {
    net::SessionConfiguration configuration;
    configuration.certificateAuthorityFile = loopback::Pki::shared().anchorsFile();
    return configuration;
}

inline std::shared_ptr<net::Session>
pinnedSession(std::vector<net::Certificate> pinned, const std::string& host,
              net::SessionConfiguration configuration = testConfiguration(),
              net::PinnedCertificatesTrustEvaluator::Options options = {}) {
    // The evaluator is registered for `host` alone.
    auto evaluator = std::make_shared<net::PinnedCertificatesTrustEvaluator>(std::move(pinned), options);
    auto manager =
        std::make_shared<net::ServerTrustManager>(net::ServerTrustManager::Evaluators{{host, evaluator}},
                                                  /*allHostsMustBeEvaluated=*/false);
    return net::Session::create(std::move(configuration), std::move(manager));
}

// Sends `request` and runs the main loop until its handler has run; checks
// that the handler ran once, on the main thread.
inline net::DataResponse fetch(const std::shared_ptr<net::DataRequest>& request,
                               net::DataResponseSerializer serializer = {}) {
    std::optional<net::DataResponse> received;
    int calls = 0;
    bool onMainThread = false;
    request->responseData(
        foundation::DispatchQueue::main(),
        [&](net::DataResponse response) {
            ++calls;
            onMainThread = foundation::RunLoop::isMainThread();
            received = std::move(response);
        },
        std::move(serializer));
    // Waits up to 20 seconds; the handler is queued on the main queue, so only running the main
    // loop can deliver it.
    EXPECT_TRUE(
        foundation::RunLoop::main().runUntil([&] { return received.has_value(); }, std::chrono::seconds(20)));
    // Runs whatever is still queued so that a second delivery of the handler would show up in
    // `calls`.
    foundation::RunLoop::main().runPending();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMainThread);
    // When nothing arrived, a failed result is returned so the caller's assertions fail instead of
    // reading an empty optional.
    if (!received)
        return net::DataResponse{.result = std::unexpected(net::SessionError::invalidUrl("no response"))};
    return std::move(*received);
}

} // namespace nettest
