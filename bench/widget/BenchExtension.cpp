/*
 * Sets up a throwaway widget bundle served by a loopback HTTPS server. create makes a temporary
 * root and starts the server with a leaf certificate signed by the root. It then routes the widget
 * URL to a fixed JSON body and copies the widget's resources and executable into
 * Bench.app/PlugIns/Dewdrop.appex. Finally, it writes property lists pointing at the server and
 * sets the data directory, trust anchors and access token for processes started afterwards. The
 * destructor deletes the root and everything under it.
 */
#include "BenchExtension.h"

#include "platform/foundation/files/SettingsStore.h"
#include "platform/foundation/formats/PropertyList.h"
#include "tools/loopback-https/Pki.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace bench {

namespace {

namespace fs = std::filesystem;

constexpr const char* body =
    R"({"watering":{"overdueTasks":[{"userPlantId":31,"name":"Pothos","intervalDays":5,"day":2}],)"
    R"("todayTasks":[{"userPlantId":12,"name":"Fern","intervalDays":4,"day":0},)"
    R"({"userPlantId":18,"name":"Calathea","intervalDays":6,"day":0}],)"
    R"("upcomingTasks":[{"userPlantId":7,"name":"Monstera","intervalDays":7,"day":3}]}})";

} // namespace

std::unique_ptr<BenchExtension> BenchExtension::create() {
    std::unique_ptr<BenchExtension> bench(new BenchExtension);
    std::string pattern = (fs::temp_directory_path() / "widget-process-bench-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so the string's own writable buffer is
    // passed. On failure create returns nullptr before anything else is set up.
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return nullptr;
    }
    bench->m_root = pattern;

    // Signed by the root, as the recorded figures were: the server sends no chain.
    const auto leaf =
        loopback::Pki::shared().issue({.names = {"127.0.0.1"}, .issuer = loopback::Issuer::root});
    bench->m_server = loopback::HttpsServer::start(leaf);
    if (!bench->m_server) {
        std::fprintf(stderr, "cannot start the loopback server\n");
        return nullptr;
    }
    bench->m_server->route("/plant/user/widget",
                           [](const loopback::RecordedRequest&) { return loopback::Reply::json(200, body); });

    const fs::path application = bench->m_root / "Bench.app";
    bench->m_extension = application / "PlugIns" / "Dewdrop.appex";
    const fs::path& extension = bench->m_extension;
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
            {"Bench", foundation::PropertyDictionary{{"awsBaseUrl", bench->m_server->baseUrl()},
                                                     {"sslCertName", "backend"}}}},
        foundation::PropertyList::Format::xml);
    // Writes the leaf in DER beside Config.plist, named after the sslCertName entry written above.
    std::ofstream(extension / "backend.der", std::ios::binary) << leaf.der();
    // These go into this process's environment, so child processes started later inherit the data
    // directory and the trust anchors.
    setenv("XDG_DATA_HOME", (bench->m_root / "data").c_str(), 1);
    setenv("SSL_CERT_FILE", bench->anchorsFile().c_str(), 1);
    const std::string stored = "\"" + bench->m_token + "\"";
    foundation::SettingsStore::named("group.app.dewdrop.bench")
        ->set("accessToken", foundation::Data(stored.begin(), stored.end()));
    return bench;
}

const std::string& BenchExtension::anchorsFile() const {
    return loopback::Pki::shared().anchorsFile();
}

BenchExtension::~BenchExtension() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

} // namespace bench
