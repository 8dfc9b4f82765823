/*
 * Shared fixture for backend tests that talk to a real loopback HTTPS server. SetUp writes the
 * pinned leaf and a credential into the installed extension. serve starts a server and rewrites
 * the configuration to point at it; answer sets the reply for the widget path; fetch runs one
 * request on the main run loop and records how it completed. serve must run before answer and
 * fetch, because both use server and context. fetch checks on its own that the completion ran
 * once, on the main thread, and that no captured log entry holds the credential.
 */
#pragma once

#include "BackendFixture.h"
#include "backend/APIProvider.h"
#include "backend/NetworkPinnedSslSession.h"
#include "backend/WidgetPayload.h"
#include "platform/foundation/logging/Log.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "tools/loopback-https/HttpsServer.h"
#include "tools/loopback-https/TestCertificates.h"

#include <chrono>

namespace backend_testing {

// A well-formed body with one overdue task, one task for today and an empty upcoming list, for
// tests that need a successful decode.
inline constexpr const char* widgetBody =
    R"({"watering":{"overdueTasks":[{"userPlantId":1,"name":"Fern","intervalDays":3,"day":2}],)"
    R"("todayTasks":[{"userPlantId":2,"name":"Monstera","intervalDays":7,"day":0}],"upcomingTasks":[]}})";

// What a request produced: its result, how often and where it completed, and
// the log entries written before the completion and in all.
template <typename T> struct Exchange {
    // Stays empty until the completion runs, and fetch waits for it to be set.
    std::optional<dewdrop::APIResult<T>> result;
    int completions = 0;
    bool onMainThread = false;
    // Lets a test tell entries logged before the completion from later ones, because entries is
    // read only after pending run-loop work has drained.
    std::size_t entriesAtCompletion = 0;
    std::vector<foundation::LogEntry> entries;
};

// An installed extension whose backend is a loopback HTTPS server presenting
// `served`, with the pinned leaf as "backend.der" in the bundle, the test root
// as trust anchor and a stored credential.
class LoopbackBackendTest : public ExtensionBundleTest {
protected:
    static constexpr const char* credential = "secret-token";

    void SetUp() override {
        ExtensionBundleTest::SetUp();
        const auto& pki = loopback::TestCertificates::shared();
        // The file name matches the "backend" certificate name that configureBaseUrl writes, so
        // this leaf is the named pin.
        writeCertificate("backend.der", pki.pinnedLeaf.der());
        // The credential is wrapped in quotes, so the store holds it as a JSON string.
        storeCredentialData(std::string("\"") + credential + "\"");
        serve(pki.pinnedLeaf);
    }

    // Starts the server with `served` and points the configuration at it.
    void serve(const loopback::TlsIdentity& served, loopback::HttpsServerOptions options = {}) {
        // Options such as a maximum TLS version reach the server here; a second call replaces the
        // earlier server.
        server = loopback::HttpsServer::start(served, options);
        ASSERT_TRUE(server);
        configureBaseUrl(server->baseUrl());
    }

    void configureBaseUrl(const std::string& baseUrl) {
        writeConfig(foundation::PropertyDictionary{
            {"Production", foundation::PropertyDictionary{{"awsBaseUrl", baseUrl},
                                                          {"sslCertName", std::string("backend")}}}});
        // install reads the configuration just written, so context must be refreshed after each
        // writeConfig for providers to see the new base address.
        context = install();
    }

    void answer(loopback::Reply reply) {
        // The reply is captured by value, so every request to this path receives the same copy.
        server->route("/plant/user/widget", [reply](const loopback::RecordedRequest&) { return reply; });
    }

    void writeCertificate(const std::string& name, const std::string& bytes) {
        testing_support::writeTextFile(extensionDirectory / name, bytes);
    }

    // The session configuration of the tests: the test root as trust anchor.
    static net::SessionConfiguration sessionConfiguration() {
        net::SessionConfiguration configuration;
        // Trusting the test root lets the loopback certificates chain to an anchor, so certificate
        // validation and pinning can both be exercised.
        configuration.certificateAuthorityFile = loopback::Pki::shared().anchorsFile();
        return configuration;
    }

    dewdrop::APIProvider<dewdrop::WidgetEndpointItem> provider(net::SessionConfiguration configuration) {
        return dewdrop::APIProvider<dewdrop::WidgetEndpointItem>(dewdrop::NetworkPinnedSslSession::make(
            *context->bundle, *context->config, std::move(configuration)));
    }

    dewdrop::APIProvider<dewdrop::WidgetEndpointItem>
    provider(std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
        auto configuration = sessionConfiguration();
        configuration.timeoutInterval = timeout;
        return provider(std::move(configuration));
    }

    template <typename T = dewdrop::GetWidgetResponse>
    Exchange<T> fetch(const dewdrop::APIProvider<dewdrop::WidgetEndpointItem>& through) {
        foundation::LogCapture capture;
        Exchange<T> exchange;
        // Every run of the completion increments completions, so a second completion shows up as 2
        // in the check below.
        through.request<T>(dewdrop::WidgetEndpointItem::getWidgetData, [&](dewdrop::APIResult<T> result) {
            ++exchange.completions;
            exchange.onMainThread = foundation::RunLoop::isMainThread();
            exchange.entriesAtCompletion = capture.entries().size();
            exchange.result = std::move(result);
        });
        // Waits at most 20 seconds; a timeout is recorded as a failure but is not fatal, so the
        // checks below still run.
        EXPECT_TRUE(foundation::RunLoop::main().runUntil([&] { return exchange.result.has_value(); },
                                                         std::chrono::seconds(20)));
        // Drains work queued around the completion, so a late second completion or late log
        // entries are captured before the log is read.
        foundation::RunLoop::main().runPending();
        exchange.entries = capture.entries();
        EXPECT_EQ(exchange.completions, 1);
        EXPECT_TRUE(exchange.onMainThread);
        for (const auto& entry : exchange.entries)
            EXPECT_EQ(entry.message.find(credential), std::string::npos)
                << "credential in the log: " << entry.message;
        return exchange;
    }

    std::unique_ptr<loopback::HttpsServer> server;
    std::shared_ptr<const dewdrop::ExtensionContext> context;
};

} // namespace backend_testing
