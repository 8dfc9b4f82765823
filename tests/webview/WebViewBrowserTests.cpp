// The web view on its own, with a navigation delegate of the app's: what it
// lets through (downloads it accepts) and what it never does (trust a
// certificate nobody vouches for).
#include "BrowserTesting.h"
#include "platform/web/WebView.h"
#include "testing/TemporaryDirectory.h"
#include "tools/loopback-https/CertificateAuthority.h"
#include "tools/loopback-https/HttpsServer.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace browser_testing;

namespace {

// Saves every download under one folder, by the name the page suggests.
class SavingDelegate : public web::NavigationDelegate {
public:
    explicit SavingDelegate(std::filesystem::path folder)
        : m_folder(std::move(folder)) {}

    std::vector<web::DownloadRequest> requests;

    // Records the request, then keeps only the last component of the suggested name, so a name
    // with folders in it still lands directly in the folder.
    std::optional<std::filesystem::path> downloadDestination(web::WebView&,
                                                             const web::DownloadRequest& request) override {
        requests.push_back(request);
        return m_folder / std::filesystem::path(request.suggestedFilename).filename();
    }

private:
    std::filesystem::path m_folder;
};

// How the loads went, in order.
class LoadRecorder : public web::NavigationDelegate {
public:
    std::vector<std::string> outcomes;

    // Each finished or failed navigation appends one outcome, so a single failed load leaves
    // exactly one entry.
    void didFinishNavigation(web::WebView&) override { outcomes.push_back("finished"); }
    void didFailNavigation(web::WebView&, const std::string&) override { outcomes.push_back("failed"); }
};

// A missing file reads as an empty string, so polling can begin before the download exists.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(WebViewDownload, AnAcceptedDownloadIsWrittenWhereTheDelegateSaid) {
    ASSERT_EQ(web::WebView::engineError(), std::nullopt) << web::WebView::engineError()->description();
    testing_support::TemporaryDirectory folder;
    auto delegate = std::make_shared<SavingDelegate>(folder.path());
    const std::string file = servePage("watering-plan.txt", "fern: 200 ml");
    auto view = web::WebView::create({0, 0, 390, 700});
    view->setNavigationDelegate(delegate);
    // The served file's address is the base URL, so the relative link resolves to it, and the
    // inline click starts the download as soon as the page loads.
    view->loadHTMLString("<!doctype html><a id=save href=\"" + file +
                             "\" download>save</a><script>document.getElementById('save').click()</script>",
                         foundation::Url::parse(file));

    const auto saved = folder.path() / "watering-plan.txt";
    // Polls until the contents match, which covers both creating the file and finishing the write.
    ASSERT_TRUE(runUntil([&] { return contents(saved) == "fern: 200 ml"; }))
        << "nothing written at " << saved;
    ASSERT_EQ(delegate->requests.size(), 1u);
    EXPECT_EQ(delegate->requests.front().url, file);
}

// A certificate nobody vouches for fails the load: the page is never shown.
TEST(WebViewTls, AnUntrustedCertificateFailsTheLoad) {
    ASSERT_EQ(web::WebView::engineError(), std::nullopt) << web::WebView::engineError()->description();
    // A certificate signed by itself, which no trusted authority vouches for.
    auto server = loopback::HttpsServer::start(
        loopback::CertificateAuthority::selfSignedServerCertificate({"127.0.0.1", "localhost"}));
    // Atomic because the route handler can run on the server's own thread.
    std::atomic<bool> served = false;
    server->route("/garden.html", [&](const loopback::RecordedRequest&) {
        served = true;
        return loopback::Reply::withContentType(200, "text/html", "<!doctype html><p>garden</p>");
    });
    auto delegate = std::make_shared<LoadRecorder>();
    auto view = web::WebView::create({0, 0, 390, 700});
    view->setNavigationDelegate(delegate);
    view->load(web::UrlRequest{*foundation::Url::parse(server->baseUrl() + "garden.html")});

    ASSERT_TRUE(runUntil([&] { return !delegate->outcomes.empty(); }));
    EXPECT_EQ(delegate->outcomes, std::vector<std::string>{"failed"});
    // The handler never ran, so the load failed before any page was requested.
    EXPECT_FALSE(served);
}
