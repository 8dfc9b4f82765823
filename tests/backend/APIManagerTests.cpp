/*
 * Runs APIManager against a loopback server: the shared provider must come out as one object from
 * racing first uses, sit on the pinned session, and deliver one widget-data result on the main
 * thread for a single authorized request.
 */
#include "LoopbackBackend.h"
#include "backend/APIManager.h"

#include <thread>

namespace {

using APIManagerTest = backend_testing::LoopbackBackendTest;

// The process-wide objects: built once, from the extension installed when
// they are first used and with the trust anchors of the environment.
TEST_F(APIManagerTest, FetchWidgetDataGoesThroughTheSharedPinnedSession) {
    // Trust the loopback PKI before anything shared is built, since those objects read the anchors
    // only then.
    testing_support::ScopedEnvironmentVariable anchors("SSL_CERT_FILE",
                                                       loopback::Pki::shared().anchorsFile().c_str());
    answer(loopback::Reply::json(200, backend_testing::widgetBody));

    // Four threads race the first use; all must get the same address.
    std::vector<const void*> providers(4);
    std::vector<std::thread> firstUses;
    for (auto& provider : providers)
        firstUses.emplace_back([&provider] { provider = &dewdrop::APIManager::provider(); });
    for (auto& thread : firstUses)
        thread.join();
    EXPECT_EQ(std::count(providers.begin(), providers.end(), providers[0]), 4);
    EXPECT_EQ(dewdrop::APIManager::provider().sessionManager(), dewdrop::NetworkPinnedSslSession::session());

    std::optional<dewdrop::APIManager::WidgetDataResult> result;
    int completions = 0;
    dewdrop::APIManager::fetchWidgetData([&](dewdrop::APIManager::WidgetDataResult outcome) {
        ++completions;
        EXPECT_TRUE(foundation::RunLoop::isMainThread());
        result = std::move(outcome);
    });
    ASSERT_TRUE(
        foundation::RunLoop::main().runUntil([&] { return result.has_value(); }, std::chrono::seconds(20)));
    // Drains what is left so a second completion would still be counted.
    foundation::RunLoop::main().runPending();

    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(*result) << result->error().debugMessage();
    EXPECT_EQ((*result)->watering->todayTasks->at(0).name, "Monstera");
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].path(), "/plant/user/widget");
    // The request carries the fixture's credential as a bearer token.
    EXPECT_EQ(server->requests()[0].header("Authorization"), std::string("Bearer ") + credential);
}

} // namespace
