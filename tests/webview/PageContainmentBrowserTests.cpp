// What a hostile page cannot do from inside the web view screen: save files,
// post from frames or origins the screen does not trust, run from addresses
// that are not the screen's kind, flood or swell the app, or stall on a dialog.
#include "BrowserTesting.h"
#include "RecordingDelegate.h"
#include "ScreenHost.h"
#include "platform/foundation/formats/Json.h"
#include "platform/ui/controller/AlertController.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "platform/ui/window/Application.h"
#include "testing/TemporaryDirectory.h"
#include "zelutils/webview/ZelAnyJSMessageHandler.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace browser_testing;

namespace {

// The only channel; every script in these tests posts under its name through
// window.webkit.messageHandlers.report.
enum class Channel { report };

// The name the registry keys the handler by. The argument is ignored because Channel has only one
// case; the later check that the registry lists exactly "report" relies on it.
std::string rawValue(Channel) {
    return "report";
}

// Everything the page posts under "report", as text ("" for no data).
class ReportProvider : public zel::ZelJSHandlerProvider {
public:
    // Each fixture gets a fresh provider, so the registry and reports start empty in every test.
    std::shared_ptr<zel::ZelJSMessageHandlerRegistry> handlers = zel::ZelJSMessageHandlerRegistry::create();
    // Delivered bodies in arrival order. A missing body is stored as "", so it is
    // indistinguishable from an empty one.
    std::vector<std::string> reports;

    std::shared_ptr<zel::ZelJSMessageHandlerRegistry> registry() const override { return handlers; }
    // The registration result is discarded, so a refused registration would show only as reports
    // that never arrive.
    void setupHandlers() override {
        (void)handlers->registerHandler(zel::ZelAnyJSMessageHandler<Channel>::create(
            Channel::report, [this](const std::optional<foundation::Data>& data) {
                // The bytes become text as they are; for example postMessage({from: 'MAIN'}) is
                // stored as JSON text that contains MAIN.
                reports.push_back(data ? std::string(data->begin(), data->end()) : std::string());
            }));
    }
    // A substring match over every report, so "MAIN" matches a report such as {"from":"MAIN"}. It
    // says nothing about how many matched or in what order.
    bool received(const std::string& fragment) const {
        return std::any_of(reports.begin(), reports.end(), [&](const std::string& report) {
            return report.find(fragment) != std::string::npos;
        });
    }
};

// The largest resident set the process has had since the last reset.
std::size_t peakResidentBytes() {
    // Reads the VmHWM line, which is given in kB, hence the factor of 1024. substr(6) drops
    // "VmHWM:" and stoul skips the spaces and stops at " kB", so "VmHWM:   204800 kB" gives
    // 209715200. It returns 0 when the line is absent, which callers absorb with std::max against
    // their baseline.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoul(line.substr(6)) * 1024;
    return 0;
}

void resetPeakResident() {
    // On Linux, writing 5 to clear_refs resets the peak resident size to the current one, so a
    // later VmHWM reading covers only what happened after this call.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The same parsing as the peak, for the current resident size (VmRSS), with 0 when absent.
std::size_t residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoul(line.substr(6)) * 1024;
    return 0;
}

// Every test gets its own provider and delegate; the delegate collects the configuration failures
// the screen reports.
class PageContainment : public testing::Test {
protected:
    std::shared_ptr<ReportProvider> provider = std::make_shared<ReportProvider>();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();

    void SetUp() override {
        // An ASSERT in SetUp ends the test before its body when the web engine could not start.
        ASSERT_EQ(web::WebView::engineError(), std::nullopt) << web::WebView::engineError()->description();
        // Registers "report" before any ScreenHost reads the registry, so each page is offered
        // that name from its first load.
        provider->setupHandlers();
    }

    // Runs a script in the screen's page and waits for its answer: the page
    // is not stalled.
    static bool answers(ScreenHost& host, const std::string& script = "1") {
        // Any reply counts, even a script error: the check is only that the page's script thread
        // is free to run something.
        bool answered = false;
        host.screen->webView()->evaluateJavaScript(
            script, [&](const web::WebView::ScriptResult&) { answered = true; });
        return runUntil([&] { return answered; });
    }
};

// The call prefix every page script completes with its own "(...)" argument.
const std::string post = "window.webkit.messageHandlers.report.postMessage";

} // namespace

TEST_F(PageContainment, OnlyTheMainFrameOfTheScreensOriginIsHeard) {
    // Three frames post: a srcdoc frame with the page's origin, a sandboxed srcdoc frame with an
    // opaque origin, and a frame served from localhost, a different origin. The main page posts
    // MAIN and then tries to navigate itself to that other origin.
    const std::string framePost = "<script>" + post + "({from: 'FRAME'})</script>";
    const std::string otherOrigin = servePage("other.html", "<!doctype html>" + framePost, "localhost");
    const std::string page =
        servePage("frames.html", "<!doctype html><html><body>"
                                 "<iframe srcdoc=\"" +
                                     framePost +
                                     "\"></iframe>"
                                     "<iframe sandbox=\"allow-scripts\" srcdoc=\"" +
                                     framePost +
                                     "\"></iframe>"
                                     "<iframe src=\"" +
                                     otherOrigin +
                                     "\"></iframe>"
                                     "<script>window.addEventListener('load', function () {"
                                     "  " +
                                     post +
                                     "({from: 'MAIN'});"
                                     "  location.href = '" +
                                     otherOrigin +
                                     "';"
                                     "});</script></body></html>");
    // Captured before the screen exists, so the lines it logs while dropping subframe messages are
    // caught.
    testing::internal::CaptureStderr();
    ScreenHost host("Frames", page, provider, delegate);
    // MAIN arrives from the load handler, which then attempts the navigation; answers then proves
    // the page is still running.
    ASSERT_TRUE(runUntil([&] { return provider->received("MAIN"); }));
    // The navigation to the other origin was the page's own (no click): refused, not opened.
    ASSERT_TRUE(answers(host));
    // The address is still the served page: the navigation was refused, and the empty openedURLs
    // shows it was not handed to the application either.
    EXPECT_EQ(host.screen->webView()->url(), page);
    EXPECT_TRUE(ui::Application::shared().openedURLs().empty());
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(provider->received("FRAME"));
    // Exactly one report, MAIN: none of the subframe posts got through.
    EXPECT_EQ(provider->reports.size(), 1u);
    // Refused frames and navigation are not configuration failures, so the delegate hears nothing.
    EXPECT_TRUE(delegate->failures.empty());
    // The frames the page holds: both same-origin frames post, and the other origin's frame does not even
    // load.
    EXPECT_NE(printed.find("dropped the message \"report\" from a subframe of " +
                           page.substr(0, page.find("/frames"))),
              std::string::npos)
        << printed;
    // A sandboxed frame without allow-same-origin has an opaque origin, which is written as null.
    EXPECT_NE(printed.find("from a subframe of null"), std::string::npos) << printed;
}

// Each address uses a scheme the screen refuses before loading, including javascript: and data:
// bodies that would otherwise post a report.
TEST_F(PageContainment, AddressesOtherThanTheScreensKindLoadNothing) {
    const char* refused[] = {
        "javascript:window.webkit.messageHandlers.report.postMessage(1)",
        "data:text/html,%3Cscript%3Ewindow.webkit.messageHandlers.report.postMessage(%7Bfrom:'DATA'%7D)%3C/"
        "script%3E",
        "file:///etc/passwd",
        "ftp://127.0.0.1/garden.html",
    };
    for (const char* address : refused) {
        SCOPED_TRACE(address);
        // Cleared on each pass so each address must produce exactly one addressNotAllowed of its
        // own.
        delegate->failures.clear();
        ScreenHost host("Refused", address, provider, delegate);
        // The failure is already recorded once the constructor returns.
        EXPECT_EQ(delegate->failures, std::vector{zel::ZelWebViewConfigurationError::addressNotAllowed});
        // Drains queued work so that a load started late would show up as loading or as a set
        // address.
        foundation::RunLoop::main().runPending();
        EXPECT_FALSE(host.screen->webView()->isLoading());
        EXPECT_EQ(host.screen->webView()->url(), std::nullopt);
    }
    // The provider is shared by all four passes, so this one check covers every address.
    EXPECT_TRUE(provider->reports.empty());
}

TEST_F(PageContainment, FileAddressesInsideTheNamedFolderOnly) {
    testing_support::TemporaryDirectory folder;
    // The guide's own messages are heard: its origin is the screen's file:// origin.
    std::ofstream(folder.path() / "guide.html")
        << "<!doctype html><p>guide</p><script>" << post << "({from: 'GUIDE'})</script>";
    // Only fileFolder is set; other policy fields keep their defaults.
    zel::ZelWebViewPolicy policy{.fileFolder = folder.path()};
    ScreenHost inside("Inside", "file://" + (folder.path() / "guide.html").string(), provider, delegate,
                      policy);
    ASSERT_TRUE(runUntil([&] { return provider->received("GUIDE"); }));
    // Built from the folder's path but escapes it through "..", so it resolves to the folder's
    // parent and is refused.
    ScreenHost outside("Outside", "file://" + (folder.path() / ".." / "guide.html").string(), provider,
                       delegate, policy);
    // Still a single failure: the inside address produced none.
    EXPECT_EQ(delegate->failures, std::vector{zel::ZelWebViewConfigurationError::addressNotAllowed});
    EXPECT_EQ(outside.screen->webView()->url(), std::nullopt);
}

TEST_F(PageContainment, DownloadsWriteNothing) {
    // One from the page's own origin, which the screen lets the page navigate
    // to, and one from data: text, which it does not.
    const std::string file = servePage("garden-download.sh", "echo owned");
    // The script clicks the same-origin link at once, the data: link 300 ms later, and posts AFTER
    // at 1000 ms, so waiting for AFTER leaves time for both download attempts.
    const std::string page =
        servePage("download.html",
                  "<!doctype html><body><a id=save href=\"" + file +
                      "\" download>save</a>"
                      "<a id=data href=\"data:text/plain,echo%20owned\" download=\"garden-data.sh\">data</a>"
                      "<script>window.addEventListener('load', function () {"
                      "  document.getElementById('save').click();"
                      "  setTimeout(function () { document.getElementById('data').click(); }, 300);"
                      "  setTimeout(function () { " +
                      post +
                      "({from: 'AFTER'}); }, 1000);"
                      "});</script></body>");
    testing::internal::CaptureStderr();
    ScreenHost host("Download", page, provider, delegate);
    ASSERT_TRUE(runUntil([&] { return provider->received("AFTER"); }));
    const std::string printed = testing::internal::GetCapturedStderr();
    // The same-origin download is logged by its file name as refused.
    EXPECT_NE(printed.find("refused a download of \"garden-download.sh\""), std::string::npos) << printed;

    // The working directory, temp directory, and, when HOME is set, home and its Downloads folder
    // are all checked for both names.
    std::vector<std::filesystem::path> places{std::filesystem::current_path(),
                                              std::filesystem::temp_directory_path()};
    if (const char* home = std::getenv("HOME"))
        places.insert(places.end(), {home, std::filesystem::path(home) / "Downloads"});
    for (const auto& place : places)
        for (const char* name : {"garden-download.sh", "garden-data.sh"})
            EXPECT_FALSE(std::filesystem::exists(place / name)) << place / name;
}

TEST_F(PageContainment, OversizedAndDeepBodiesAreRefusedBeforeConversion) {
    ScreenHost host("Bodies", servePage("bodies.html", "<!doctype html><p>bodies</p>"), provider, delegate);
    // Waits until an address is set and loading has finished, so the scripts below run in the
    // loaded page.
    ASSERT_TRUE(runUntil(
        [&] { return host.screen->webView()->url().has_value() && !host.screen->webView()->isLoading(); }));

    // 64 MB made in the page, so the only copies on this side are the engine's and ours.
    constexpr std::size_t bodySize = 64u << 20;
    // The trailing "; 1" makes the script's result a small number, so the 64 MB string is not
    // carried back as the result.
    ASSERT_TRUE(answers(host, "window.big = 'x'.repeat(" + std::to_string(bodySize) + "); 1"));
    foundation::RunLoop::main().runPending();
    // Pending work is drained and the peak reset just before the baseline, so setup allocations
    // are not counted as growth.
    resetPeakResident();
    const std::size_t before = residentBytes();
    // The decode failures are printed on stdout, so stdout is what is captured here.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(answers(host, post + "({big: window.big}); 1"));
    // The oversized body is refused with one failure before any handler runs.
    ASSERT_TRUE(runUntil([&] { return delegate->failures.size() == 1; }));
    // std::max keeps the subtraction from wrapping when the peak reads 0 or below the baseline;
    // the result is then 0.
    const std::size_t growth = std::max(peakResidentBytes(), before) - before;

    // A typed payload field could hold any value: a deep one is refused
    // whatever the build. (Much deeper, the page's own JSON.stringify gives up
    // and the message arrives without a body.)
    ASSERT_TRUE(answers(host, "var deep = []; for (var i = 0; i < 2000; ++i) deep = [deep]; " + post +
                                  "({deep: deep}); 1"));
    // 2000 nested arrays is above the 512-level limit, and this nesting still reaches the screen
    // with a body.
    ASSERT_TRUE(runUntil([&] { return delegate->failures.size() == 2; }));
    const std::string printed = testing::internal::GetCapturedStdout();
    // The engine carries the text across processes (one copy of the body)
    // and hands it over as a string (another); none of ours is made.
    EXPECT_LT(growth, 2 * bodySize + (16u << 20)) << growth / (1 << 20) << " MB";
    // Printed after the capture ended, so it appears in the test output.
    std::printf("64 MB body: peak growth %zu MB\n", growth >> 20);
    // The deep body is reported with the same error as the large one: two messageBodyTooLarge
    // entries.
    EXPECT_EQ(delegate->failures, std::vector(2, zel::ZelWebViewConfigurationError::messageBodyTooLarge));
    // The limit of 1048576 bytes is 1 MiB, far below the 64 MB body.
    EXPECT_NE(
        printed.find("\"Failed to decode data for message report: the body is larger than the screen's limit "
                     "of 1048576 bytes\""),
        std::string::npos)
        << printed;
    EXPECT_NE(
        printed.find("\"Failed to decode data for message report: the body nests deeper than 512 levels\""),
        std::string::npos)
        << printed;

    // A body within the limits still arrives.
    ASSERT_TRUE(answers(host, post + "({from: 'SMALL'}); 1"));
    EXPECT_TRUE(runUntil([&] { return provider->received("SMALL"); }));
    // One report only: neither refused body reached the handler.
    EXPECT_EQ(provider->reports.size(), 1u);
}

TEST_F(PageContainment, AFloodOfMessagesStaysBoundedAndTheScreenAnswers) {
    // Each round posts 2000 messages with 200 characters of padding and queues another round at
    // once, so the flood never ends.
    const std::string page = servePage("flood.html", "<!doctype html><script>"
                                                     "function flood() { for (var i = 0; i < 2000; ++i) " +
                                                         post +
                                                         "({n: i, pad: 'p'.repeat(200)});"
                                                         "  setTimeout(flood, 0); }"
                                                         "window.addEventListener('load', flood);</script>");
    testing::internal::CaptureStderr();
    ScreenHost host("Flood", page, provider, delegate);
    // The flood is running once over 1000 reports have arrived; only then is the baseline taken.
    ASSERT_TRUE(runUntil([&] { return provider->reports.size() > 1000; }));
    resetPeakResident();
    const std::size_t before = residentBytes();
    // Runs the loop for 8 s of flood; the 10 s cap exceeds it so the wait ends on the deadline.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    runUntil([&] { return std::chrono::steady_clock::now() > end; }, std::chrono::seconds(10));
    const std::size_t growth = std::max(peakResidentBytes(), before) - before;
    EXPECT_TRUE(answers(host));
    // The captured log is discarded, since the flood's log lines are not checked.
    testing::internal::GetCapturedStderr();
    // Memory stays under 100 MB growth while the page keeps posting.
    EXPECT_LT(growth, std::size_t(100) << 20) << growth / (1 << 20) << " MB";
    // Delivered and dropped counts are printed only, not asserted.
    std::printf("flood: %zu delivered, %zu dropped, peak growth %zu MB\n", provider->reports.size(),
                host.screen->webView()->droppedScriptMessageCount(), growth >> 20);
}

TEST_F(PageContainment, AnAlertIsShownOverTheScreenAndThePageGoesOnAfterTheTap) {
    const std::string page = servePage(
        "alert.html", "<!doctype html><p>Garden</p><script>window.addEventListener('load', function () {"
                      "  alert('Time to water the fern');"
                      "  " +
                          post +
                          "({confirmed: confirm('Water now?'), name: prompt('Plant?', 'fern')});"
                          "});</script>");
    ScreenHost host("Alert", page, provider, delegate);
    // The currently presented alert controller, or null when nothing or something else is
    // presented.
    auto shown = [&]() -> std::shared_ptr<ui::AlertController> {
        return std::dynamic_pointer_cast<ui::AlertController>(host.screen->presentedViewController());
    };
    ASSERT_TRUE(runUntil([&] { return shown() != nullptr; }));
    auto alert = shown();
    EXPECT_EQ(alert->message(), "Time to water the fern");
    ASSERT_EQ(alert->actions().size(), 1u);
    // Laid out before rendering, so the image shows the alert over the screen.
    host.window->layoutIfNeeded();
    const auto picture = ui::LayerRenderer::image(*host.window->layer(), 2);
    ASSERT_TRUE(picture.writePNG(std::filesystem::current_path() / "webview-script-alert.png"));

    // While it is up the page waits: nothing was posted yet.
    EXPECT_TRUE(provider->reports.empty());
    // The single action closes the alert; the page's script then resumes and opens the confirm.
    ASSERT_TRUE(alert->tap(*alert->actions().front()));

    // The confirm: "OK" (true). The prompt: "Cancel" (null).
    ASSERT_TRUE(runUntil([&] { return shown() && shown() != alert; }));
    auto confirm = shown();
    ASSERT_EQ(confirm->actions().size(), 2u);
    // The last of the two actions yields true, as the expected JSON below checks.
    ASSERT_TRUE(confirm->tap(*confirm->actions().back()));
    ASSERT_TRUE(runUntil([&] { return shown() && shown() != confirm; }));
    auto prompt = shown();
    ASSERT_EQ(prompt->textFields().size(), 1u);
    EXPECT_EQ(prompt->textFields().front()->text(), "fern");
    // The first action yields null, even though the field holds "fern".
    ASSERT_TRUE(prompt->tap(*prompt->actions().front()));

    // The report is posted only after all three dialogs are closed, so it carries both answers.
    ASSERT_TRUE(runUntil([&] { return !provider->reports.empty(); }));
    EXPECT_EQ(foundation::Json::parse(provider->reports.front()),
              foundation::Json::parse(R"({"confirmed":true,"name":null})"));
}

TEST_F(PageContainment, AScreenOffScreenAnswersDialogsAtOnce) {
    const std::string page = servePage("offscreen-alert.html",
                                       "<!doctype html><script>window.addEventListener('load', function () {"
                                       "  alert('nobody sees this');"
                                       "  " +
                                           post +
                                           "({confirmed: confirm('?'), name: prompt('?', 'x')});"
                                           "});</script>");
    // Created and loaded, never put in a window.
    auto navigation = zel::ZelWebViewRouter::createModule("Off screen", page, provider, delegate);
    // The module's first view controller is the web view screen itself.
    auto screen = std::dynamic_pointer_cast<zel::ZelWebViewController>(navigation->viewControllers().front());
    testing::internal::CaptureStderr();
    // Loading starts here, so stderr is captured first.
    screen->loadViewIfNeeded();
    ASSERT_TRUE(runUntil([&] { return !provider->reports.empty(); }));
    const std::string printed = testing::internal::GetCapturedStderr();
    // Without any window or tap, the confirm yields false and the prompt yields null.
    EXPECT_EQ(foundation::Json::parse(provider->reports.front()),
              foundation::Json::parse(R"({"confirmed":false,"name":null})"));
    // The alert's text goes to stderr, since no one can see it.
    EXPECT_NE(printed.find("nobody sees this"), std::string::npos) << printed;
}

TEST_F(PageContainment, AnEmptyKeyIsRefusedByTheRegistry) {
    // report was already registered in SetUp; registering it again succeeds and the key is still
    // listed once.
    auto registered = provider->handlers->registerHandler(
        zel::ZelAnyJSMessageHandler<Channel>::create(Channel::report, [](const auto&) {}));
    EXPECT_TRUE(registered.has_value());
    auto empty = zel::ZelAnyJSMessageHandler<Channel>::create(Channel::report, [](const auto&) {});
    // Replaces the key taken from Channel::report with the empty string.
    empty->setMessageKey("");
    auto refused = provider->handlers->registerHandler(empty);
    ASSERT_FALSE(refused.has_value());
    EXPECT_NE(refused.error().find("cannot register the message key \"\""), std::string::npos)
        << refused.error();
    // The refused handler leaves no key behind.
    EXPECT_EQ(provider->handlers->registeredMessageKeys(), std::vector<std::string>{"report"});

    // The page sees exactly the registered names.
    ScreenHost host("Keys", servePage("keys.html", "<!doctype html><p>keys</p>"), provider, delegate);
    ASSERT_TRUE(runUntil(
        [&] { return host.screen->webView()->url().has_value() && !host.screen->webView()->isLoading(); }));
    // Stays nullopt until the reply arrives. An error or an empty result is stored as null, so the
    // wait ends either way and the comparison fails.
    std::optional<web::ScriptValue> names;
    host.screen->webView()->evaluateJavaScript("Object.keys(window.webkit.messageHandlers)",
                                               [&](const web::WebView::ScriptResult& result) {
                                                   names = result ? result->value_or(nullptr) : nullptr;
                                               });
    ASSERT_TRUE(runUntil([&] { return names.has_value(); }));
    // The page sees exactly "report", with no empty name.
    EXPECT_EQ(*names, web::ScriptValue::array({"report"}));
}
