/*
 * Checks that the request server answers a request whose handler throws with an error line and
 * then goes on serving. Requests are JSON lines read from one file descriptor, and answers are
 * JSON lines written to another. A test bundle holds one widget whose provider throws
 * `std::bad_alloc` from its timeline but gives placeholders normally. The test then reads back the
 * answers to a failing timeline request and a following placeholder request.
 */
#include "platform/widgethost/host/BundleHost.h"
#include "platform/widgethost/host/RequestServer.h"
#include "platform/widgethost/host/StaticConfiguration.h"
#include "tests/support/testing/TemporaryDirectory.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <new>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

// The smallest timeline entry: a date and nothing else.
struct PlainEntry {
    foundation::Date date;
};

} // namespace

// The coding the host needs for `PlainEntry`. Encoding writes no fields, and decoding ignores the
// JSON and keeps only the date it is given, so it never fails.
template <> struct widgethost::TimelineEntryCoding<PlainEntry> {
    static void encode(const PlainEntry&, foundation::OrderedJsonValue&) {}
    static std::expected<PlainEntry, std::string> decode(const foundation::JsonValue&,
                                                         foundation::Date date) {
        return PlainEntry{date};
    }
};

namespace {

using namespace widgethost;

// A provider whose timeline fails the way a request can fail anywhere: it
// throws (here, out of memory).
class ThrowingProvider : public TimelineProvider<PlainEntry> {
public:
    PlainEntry placeholder(const TimelineProviderContext&) const override { return {}; }
    void getSnapshot(const TimelineProviderContext&,
                     std::function<void(PlainEntry)> completion) const override {
        completion({});
    }
    void getTimeline(const TimelineProviderContext&,
                     std::function<void(Timeline<PlainEntry>)>) const override {
        // The timeline completion is never called; the throw is the only outcome of a timeline
        // request.
        throw std::bad_alloc();
    }
};

class ThrowingWidget : public Widget {
public:
    WidgetConfiguration body() const override {
        // The kind "throwing" is what the requests name. The view built for each entry is an empty
        // `View`.
        return StaticConfiguration("throwing", ThrowingProvider(), [](const PlainEntry&) { return View(); });
    }
};

class ThrowingBundle : public WidgetBundle {
public:
    std::vector<std::shared_ptr<const Widget>> body() const override {
        return {std::make_shared<ThrowingWidget>()};
    }
};

TEST(RequestServer, ARequestThatThrowsIsAnsweredWithAnErrorAndServingGoesOn) {
    testing_support::TemporaryDirectory directory;
    const auto requests = directory.path() / "requests";
    const auto answers = directory.path() / "answers";
    // Two requests, one JSON object per line, each ending in a newline. Both name the same widget
    // kind.
    testing_support::writeTextFile(requests, R"({"id":1,"command":"timeline","kind":"throwing"})"
                                             "\n"
                                             R"({"id":2,"command":"placeholder","kind":"throwing"})"
                                             "\n");
    const int input = open(requests.c_str(), O_RDONLY | O_CLOEXEC);
    // O_CREAT with mode 0600 makes the answers file if it is absent, readable and writable by the
    // owner only.
    const int output = open(answers.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(input, 0);
    ASSERT_GE(output, 0);
    ThrowingBundle bundle;
    BundleHost host(bundle);

    // `serve` is expected to return 0 after the input runs out, even though one request threw.
    EXPECT_EQ(RequestServer::serve(host, input, output), 0);
    close(input);
    close(output);

    std::ifstream lines(answers);
    std::string first, second;
    ASSERT_TRUE(std::getline(lines, first) && std::getline(lines, second));
    // The first answer holds the request id and an error text that carries the exception's
    // message, with no result.
    EXPECT_EQ(nlohmann::json::parse(first),
              (nlohmann::json{{"id", 1}, {"error", "the request failed: std::bad_alloc"}}));
    EXPECT_EQ(nlohmann::json::parse(second)["id"], 2);
    // The second request, which does not throw, still gets a full result object.
    EXPECT_TRUE(nlohmann::json::parse(second)["result"].is_object()) << second;
}

} // namespace
