// Runs one widget fetch end to end (fetch_widget, in a fresh process each
// time) side by side with curl fetching the same URL from the same loopback
// HTTPS server with the same trust anchor, in alternating order, and prints
// the median wall-time ratio of the pairs and both peak RSS figures.
//
//     fetch_bench [pairs]      (default 30)

#include "ProcessRun.h"
#include "platform/foundation/files/SettingsStore.h"
#include "platform/foundation/formats/PropertyList.h"
#include "tools/loopback-https/HttpsServer.h"
#include "tools/loopback-https/Pki.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A widget body of about 2 KB: a few plants in each list.
std::string widgetBody() {
    auto tasks = [](int first, int count) {
        std::string list;
        for (int index = first; index < first + count; ++index) {
            list += (list.empty() ? "" : ",") + std::string("{\"userPlantId\":") + std::to_string(index) +
                    ",\"name\":\"Plant number " + std::to_string(index) +
                    "\",\"intervalDays\":7,\"day\":" + std::to_string(index % 5) + "}";
        }
        return "[" + list + "]";
    };
    return "{\"watering\":{\"overdueTasks\":" + tasks(1, 8) + ",\"todayTasks\":" + tasks(100, 8) +
           ",\"upcomingTasks\":" + tasks(200, 8) + "}}";
}

} // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const fs::path fetchProgram = fs::read_symlink("/proc/self/exe").parent_path() / "fetch_widget";

    std::string pattern = (fs::temp_directory_path() / "fetch-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path root = pattern;

    const auto& pki = loopback::Pki::shared();
    // Signed by the root, as the recorded figures were: the server sends no chain.
    auto leaf = pki.issue({.names = {"127.0.0.1"}, .issuer = loopback::Issuer::root});
    auto server = loopback::HttpsServer::start(leaf);
    const std::string body = widgetBody();
    server->route("/plant/user/widget",
                  [&](const loopback::RecordedRequest&) { return loopback::Reply::json(200, body); });
    const std::string url = server->baseUrl() + "plant/user/widget";

    // The extension installed inside its companion app, with its pinned
    // certificate, configuration and the stored credential.
    const fs::path application = root / "Bench.app";
    const fs::path extension = application / "PlugIns" / "Dewdrop.appex";
    fs::create_directories(extension);
    foundation::PropertyList::writeFileAtomically(
        application / "Info.plist",
        foundation::PropertyDictionary{{"CFBundleIdentifier", "com.sylvo.bench"}, {"Config", "Production"}},
        foundation::PropertyList::Format::xml);
    foundation::PropertyList::writeFileAtomically(
        extension / "Info.plist",
        foundation::PropertyDictionary{{"CFBundleIdentifier", "com.sylvo.bench.widget"},
                                       {"CFBundleShortVersionString", "1.0"}},
        foundation::PropertyList::Format::xml);
    foundation::PropertyList::writeFileAtomically(
        extension / "Config.plist",
        foundation::PropertyDictionary{
            {"Production",
             foundation::PropertyDictionary{{"awsBaseUrl", server->baseUrl()}, {"sslCertName", "backend"}}}},
        foundation::PropertyList::Format::xml);
    std::ofstream(extension / "backend.der", std::ios::binary) << leaf.der();
    fs::copy_file(fetchProgram, extension / "fetch_widget");

    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("SSL_CERT_FILE", pki.anchorsFile().c_str(), 1);
    const std::string token = "bench-token";
    const std::string stored = "\"" + token + "\"";
    foundation::SettingsStore::named("group.com.sylvo.bench")
        ->set("accessToken", foundation::Data(stored.begin(), stored.end()));

    const std::vector<std::string> widget{(extension / "fetch_widget").string()};
    const auto curl = bench::curlFetch(pki.anchorsFile(), token, url);

    std::printf("body %zu bytes, TLS to %s\n", body.size(), url.c_str());
    const int status = bench::compareSideBySide("fetch_widget", widget, curl, pairs);
    fs::remove_all(root);
    return status;
}
