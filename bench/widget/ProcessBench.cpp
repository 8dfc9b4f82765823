// `Dewdrop timeline --kind lockScreenRectangularWidget --render FILE` as a whole
// process (start, fetch over pinned TLS, layout, render, PNG) side by side
// with curl fetching the same URL from the same loopback HTTPS server with the
// same trust anchor, in alternating order. Prints the median wall times, the
// median ratio of the pairs and the peak RSS of both.
//
//     widget_process_bench [pairs]      (default 30)

#include "ProcessRun.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/SettingsStore.h"
#include "tools/loopback-https/CertificateAuthority.h"
#include "tools/loopback-https/HttpsServer.h"
#include "tools/loopback-https/TemporaryPemFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* body =
    R"({"watering":{"overdueTasks":[{"userPlantId":31,"name":"Pothos","intervalDays":5,"day":2}],)"
    R"("todayTasks":[{"userPlantId":12,"name":"Fern","intervalDays":4,"day":0},)"
    R"({"userPlantId":18,"name":"Calathea","intervalDays":6,"day":0}],)"
    R"("upcomingTasks":[{"userPlantId":7,"name":"Monstera","intervalDays":7,"day":3}]}})";

} // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    std::string pattern = (fs::temp_directory_path() / "widget-process-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path root = pattern;

    const auto authority = loopback::CertificateAuthority::create("Bench Root CA");
    const auto leaf = authority.issueServerCertificate({"127.0.0.1"});
    loopback::TemporaryPemFile anchors({authority.identity().certificate});
    auto server = loopback::HttpsServer::start(leaf);
    if (!server) {
        std::fprintf(stderr, "cannot start the loopback server\n");
        return 1;
    }
    server->route("/plant/user/widget",
                  [](const loopback::RecordedRequest&) { return loopback::Reply::json(200, body); });
    const std::string url = server->baseUrl() + "plant/user/widget";

    // The extension inside its companion app: executable, strings, assets,
    // configuration, pinned certificate, and the stored credential.
    const fs::path application = root / "Bench.app";
    const fs::path extension = application / "PlugIns" / "Dewdrop.appex";
    fs::create_directories(extension);
    fs::copy(DEWDROP_WIDGET_RESOURCES_DIR, extension, fs::copy_options::recursive);
    fs::copy_file(DEWDROP_EXECUTABLE, extension / "Dewdrop");
    foundation::PropertyList::writeFileAtomically(
        application / "Info.plist",
        foundation::PropertyDictionary{{"CFBundleIdentifier", "app.dewdrop.bench"}, {"Config", "Bench"}},
        foundation::PropertyList::Format::xml);
    foundation::PropertyList::writeFileAtomically(
        extension / "Info.plist", foundation::PropertyDictionary{{"CFBundleShortVersionString", "1.0"}},
        foundation::PropertyList::Format::xml);
    foundation::PropertyList::writeFileAtomically(
        extension / "Config.plist",
        foundation::PropertyDictionary{
            {"Bench",
             foundation::PropertyDictionary{{"awsBaseUrl", server->baseUrl()}, {"sslCertName", "backend"}}}},
        foundation::PropertyList::Format::xml);
    std::ofstream(extension / "backend.der", std::ios::binary) << leaf.der();
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("SSL_CERT_FILE", anchors.path().c_str(), 1);
    const std::string token = "bench-token";
    const std::string stored = "\"" + token + "\"";
    foundation::SettingsStore::named("group.app.dewdrop.bench")
        ->set("accessToken", foundation::Data(stored.begin(), stored.end()));

    const std::vector<std::string> widget{
        (extension / "Dewdrop").string(), "timeline", "--kind",
        "lockScreenRectangularWidget",    "--render", (root / "widget.png").string()};
    const auto curl = bench::curlFetch(anchors.path(), token, url);

    std::printf("TLS to %s\n", url.c_str());
    const int status = bench::compareSideBySide("Dewdrop timeline --render", widget, curl, pairs);
    fs::remove_all(root);
    return status;
}
