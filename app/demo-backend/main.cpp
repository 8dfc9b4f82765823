// The demo's backend: an HTTPS server on a free loopback port that answers the
// widget request with sample watering tasks, for one credential only.
//
//   demo-backend certificates --dir DIR
//       makes the demo's authority and server certificate on first use
//   demo-backend serve --dir DIR --app Demo.app --url-file FILE
//       stores a fresh credential for the companion app, serves until SIGINT
//       or SIGTERM, and writes its base address to FILE once it listens

#include "app/demo-backend/DemoCertificates.h"
#include "app/demo-backend/DemoCredential.h"
#include "app/demo-backend/SampleTasks.h"
#include "tools/loopback-https/HttpsServer.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>

namespace {

int fail(const std::string& message) {
    std::cerr << "demo-backend: " << message << '\n';
    return 1;
}

// Writes the address next to its final name first, so a reader never sees half of it.
bool publish(const std::filesystem::path& file, const std::string& text) {
    const auto partial = std::filesystem::path(file).concat(".partial");
    {
        std::ofstream out(partial, std::ios::trunc);
        out << text << '\n';
        if (!out.flush())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    return !error;
}

int serve(const demo::DemoCertificates& certificates, const std::filesystem::path& app,
          const std::filesystem::path& urlFile) {
    // Blocked before any thread starts, so only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    auto identity = certificates.serverIdentity();
    if (!identity)
        return fail(identity.error());
    const std::string credential = demo::makeCredential();
    if (credential.empty())
        return fail("cannot make a credential");
    if (auto stored = demo::storeCredential(app, credential); !stored)
        return fail(stored.error());

    // Nothing reads what the demo's server received; it keeps none of it.
    auto server = loopback::HttpsServer::start(*identity, {.recordedRequests = 0});
    if (!server)
        return fail("cannot listen on the loopback interface");
    server->route("/plant/user/widget", [credential](const loopback::RecordedRequest& request) {
        if (request.method != "GET")
            return loopback::Reply::json(405, R"({"message":"Method Not Allowed","statusCode":405})");
        if (request.header("Authorization") != "Bearer " + credential)
            return loopback::Reply::json(401, R"({"message":"Unauthorized","statusCode":401})");
        return loopback::Reply::json(200, std::string(demo::sampleWidgetBody()));
    });
    if (!publish(urlFile, server->baseUrl()))
        return fail("cannot write " + urlFile.string());

    int received = 0;
    sigwait(&stopSignals, &received);
    std::filesystem::remove(urlFile);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"The demo's HTTPS backend for the widget.", "demo-backend"};
    app.require_subcommand(1);
    std::filesystem::path directory, companionApp, urlFile;
    auto* certificatesCommand = app.add_subcommand("certificates", "Make the demo certificates on first use");
    certificatesCommand->add_option("--dir", directory, "Where the certificates live")->required();
    auto* serveCommand = app.add_subcommand("serve", "Serve the widget request until stopped");
    serveCommand->add_option("--dir", directory, "Where the certificates live")->required();
    serveCommand->add_option("--app", companionApp, "The companion app's bundle")->required();
    serveCommand->add_option("--url-file", urlFile, "Where to write the base address")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0)
            return app.exit(error);
        return fail(error.what());
    }

    const demo::DemoCertificates certificates(directory);
    if (certificatesCommand->parsed()) {
        auto made = certificates.ensure();
        return made ? 0 : fail(made.error());
    }
    return serve(certificates, companionApp, urlFile);
}
