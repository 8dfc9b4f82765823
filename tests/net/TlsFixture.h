#pragma once

#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/net/Session.h"
#include "tools/loopback-https/CertificateAuthority.h"
#include "tools/loopback-https/HttpsServer.h"
#include "tools/loopback-https/TemporaryPemFile.h"

#include <chrono>
#include <gtest/gtest.h>

namespace nettest {

// The certificates of the TLS tests, made once per test program: a root and
// an intermediate authority that the client trusts, server certificates they
// issued, and some that no trusted authority issued.
struct Pki {
    loopback::CertificateAuthority root = loopback::CertificateAuthority::create("Net Test Root CA");
    loopback::CertificateAuthority intermediate = root.issueIntermediate("Net Test Intermediate CA");
    loopback::TlsIdentity pinnedLeaf = intermediate.issueServerCertificate({"127.0.0.1", "localhost"});
    loopback::TlsIdentity otherLeaf = intermediate.issueServerCertificate({"127.0.0.1", "localhost"});
    loopback::TlsIdentity wrongHostLeaf = intermediate.issueServerCertificate({"wrong.example"});
    loopback::TlsIdentity selfSigned =
        loopback::CertificateAuthority::selfSignedServerCertificate({"127.0.0.1"});
    loopback::CertificateAuthority foreignRoot = loopback::CertificateAuthority::create("Foreign Root CA");
    loopback::TlsIdentity foreignLeaf = foreignRoot.issueServerCertificate({"127.0.0.1"});
    // A leaf signed by its own key that sends a copy of the pinned leaf
    // along as if it were part of its chain.
    loopback::TlsIdentity impostor = [this] {
        loopback::TlsIdentity identity = selfSigned;
        identity.chain.push_back(net::openssl::X509Handle::retain(pinnedLeaf.certificate.get()));
        return identity;
    }();
    loopback::TemporaryPemFile anchors{{root.identity().certificate.get()}};

    static const Pki& shared() {
        static const Pki pki;
        return pki;
    }
};

inline net::Certificate certificateOf(const loopback::TlsIdentity& identity) {
    return *net::Certificate::fromDer(identity.der());
}

// A configuration that trusts the test root only.
inline net::SessionConfiguration testConfiguration() {
    net::SessionConfiguration configuration;
    configuration.certificateAuthorityFile = Pki::shared().anchors.path();
    return configuration;
}

inline std::shared_ptr<net::Session>
pinnedSession(std::vector<net::Certificate> pinned, const std::string& host,
              net::SessionConfiguration configuration = testConfiguration(),
              net::PinnedCertificatesTrustEvaluator::Options options = {}) {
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
    EXPECT_TRUE(
        foundation::RunLoop::main().runUntil([&] { return received.has_value(); }, std::chrono::seconds(20)));
    foundation::RunLoop::main().runPending();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMainThread);
    if (!received)
        return net::DataResponse{.result = std::unexpected(net::SessionError::invalidUrl("no response"))};
    return std::move(*received);
}

} // namespace nettest
