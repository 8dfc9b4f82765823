/*
 * Drives the extension's serve mode, which reads one JSON request per line on standard input and
 * writes one JSON answer per line on standard output. Each answer carries the request's id with
 * either a result or an error. The tests check that the answers match the one-shot commands, and
 * check the exact error text for malformed, unknown or oversized requests and for unreadable entry
 * files. They also check that a failed fetch is reported on standard error, that a closed standard
 * stream does not stop the process, and that it allows no core dump. answerLines and withoutDates
 * prepare output for comparison.
 */
#include "tests/widget/DewdropFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>

using namespace widget_testing;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using DewdropServe = DewdropEndToEnd;

// A line that is not JSON throws, which fails the test, so each output line must be one whole
// answer.
std::vector<json> answerLines(const std::string& output) {
    std::vector<json> answers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        answers.push_back(json::parse(line));
    return answers;
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string fileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// An answer without the entries' dates, which read the clock of each run.
json withoutDates(json answer) {
    // A timeline result has a date in each entry, and an entry result has one top-level date.
    // Arrays, such as the widget list, and null pass through unchanged.
    if (answer.is_object() && answer.contains("entries")) {
        for (auto& entry : answer["entries"])
            entry.erase("date");
    } else if (answer.is_object()) {
        answer.erase("date");
    }
    return answer;
}

} // namespace

TEST_F(DewdropServe, AnswersSeveralRequestsInOneProcessAsTheOneShotCommandsDo) {
    storeCredential(credential());
    const fs::path entry = m_root.path() / "entry.json";
    testing_support::writeTextFile(
        entry, R"({"date":"2025-06-10T09:30:00+02:00","watering":{"todayTasks":[{"name":"Fern"}]}})");
    // A path under m_root, as a string, for an output file.
    const auto file = [&](const std::string& name) { return (m_root.path() / name).string(); };

    struct Case {
        std::vector<std::string> arguments;
        json request;
    };
    // Each case pairs a one-shot command line with the same request as JSON. The timeline and
    // render cases write to different files in the two modes, so the PNGs can be compared byte for
    // byte.
    const std::vector<Case> cases{
        {{"widgets"}, {{"command", "widgets"}}},
        {{"placeholder", "--kind", "lockScreenCircularWidget"},
         {{"command", "placeholder"}, {"kind", "lockScreenCircularWidget"}}},
        {{"snapshot", "--kind", "lockScreenRectangularWidget"},
         {{"command", "snapshot"}, {"kind", "lockScreenRectangularWidget"}}},
        {{"snapshot", "--kind", "lockScreenRectangularWidget", "--preview"},
         {{"command", "snapshot"}, {"kind", "lockScreenRectangularWidget"}, {"preview", true}}},
        {{"timeline", "--kind", "lockScreenRectangularWidget", "--render", file("one-shot-timeline.png")},
         {{"command", "timeline"},
          {"kind", "lockScreenRectangularWidget"},
          {"render", file("timeline.png")}}},
        {{"timeline", "--kind", "lockScreenCircularWidget"},
         {{"command", "timeline"}, {"kind", "lockScreenCircularWidget"}}},
        {{"render", "--kind", "lockScreenCircularWidget", "--entry", entry.string(), "--out",
          file("one-shot-render.png"), "--scale", "2"},
         {{"command", "render"},
          {"kind", "lockScreenCircularWidget"},
          {"entry", entry.string()},
          {"out", file("render.png")},
          {"scale", 2}}},
    };

    // Ids of both kinds a host may use, each echoed as it came.
    std::string input;
    std::vector<json> ids;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        json request = cases[index].request;
        // Odd indexes get string ids ("request-1", "request-3", …) and even ones numeric ids (0,
        // 2, …).
        ids.push_back(index % 2 ? json("request-" + std::to_string(index)) : json(index));
        request["id"] = ids.back();
        // One request per line, all written before serve starts reading.
        input += request.dump() + "\n";
    }
    const auto served = dewdrop({"serve"}, input);
    ASSERT_EQ(served.status.code, 0) << served.standardError;
    EXPECT_EQ(served.standardError.find(credential()), std::string::npos);
    // The three fetches went over one connection: the session outlives the requests.
    EXPECT_EQ(m_server->requests().size(), 3u);
    EXPECT_EQ(m_server->connectionCount(), 1u);

    const auto answers = answerLines(served.standardOutput);
    ASSERT_EQ(answers.size(), cases.size()) << served.standardOutput;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].request.dump());
        EXPECT_EQ(answers[index]["id"], ids[index]);
        // Every case must succeed, so no answer may carry an error instead of a result.
        ASSERT_TRUE(answers[index].contains("result")) << answers[index].dump();
        const auto oneShot = dewdrop(cases[index].arguments);
        ASSERT_EQ(oneShot.status.code, 0) << oneShot.standardError;
        // A one-shot command that prints nothing, as render does, must have a null result in
        // serve. Any other output must match with the dates left out.
        if (oneShot.standardOutput.empty())
            EXPECT_TRUE(answers[index]["result"].is_null());
        else
            EXPECT_EQ(withoutDates(answers[index]["result"]),
                      withoutDates(json::parse(oneShot.standardOutput)));
    }
    // Case 4 is the rectangular timeline, whose fetch must have brought the served tasks.
    EXPECT_EQ(answers[4]["result"]["entries"][0]["watering"],
              json::parse(widget_testing::served)["watering"]);

    // The served and one-shot runs must write identical, non-empty PNGs.
    for (const auto& [servedImage, oneShotImage] : {std::pair{"timeline.png", "one-shot-timeline.png"},
                                                    std::pair{"render.png", "one-shot-render.png"}}) {
        SCOPED_TRACE(servedImage);
        const auto bytes = fileBytes(m_root.path() / servedImage);
        EXPECT_FALSE(bytes.empty());
        EXPECT_EQ(bytes, fileBytes(m_root.path() / oneShotImage));
    }
}

TEST_F(DewdropServe, AnswersBadLinesWithAReasonAndGoesOn) {
    const std::string missing = (m_root.path() / "none.json").string();
    const std::string entry = (m_root.path() / "entry.json").string();
    testing_support::writeTextFile(entry, R"({"date":"2025-06-10T09:30:00+02:00","watering":null})");
    // Builds a render request line with the given extra fields for id.
    const auto render = [&](int id, const std::string& fields) {
        return R"({"id":)" + std::to_string(id) +
               R"(,"command":"render","kind":"lockScreenCircularWidget",)" + fields + "}";
    };
    // The id the answer must echo, null when the line cannot be read far enough to find a valid
    // id. An empty reason accepts any non-empty error text.
    struct BadLine {
        std::string line;
        json id;
        std::string reason;
    };
    const std::vector<BadLine> lines{
        {"not json", nullptr, "the request is not JSON"},
        {"{\"id\":1,\"command\":\"wid\xff\"}", nullptr, "the request is not JSON"},
        {R"({"id":1,"command":"widgets"} and more)", nullptr, "the request is not JSON"},
        {"[1,2]", nullptr, "the request is not a JSON object"},
        {R"({"command":"widgets"})", nullptr, "the request has no \"id\""},
        {R"({"id":{"n":1},"command":"widgets"})", nullptr, "\"id\" must be a string or a number"},
        {R"({"id":null,"command":"widgets"})", nullptr, "\"id\" must be a string or a number"},
        {R"({"id":true,"command":"widgets"})", nullptr, "\"id\" must be a string or a number"},
        {R"({"id":1})", 1, "\"command\" is missing"},
        {R"({"id":2,"command":7})", 2, "\"command\" must be a string"},
        {R"({"id":"three","command":"water"})", "three",
         "unknown command \"water\" (commands: widgets, placeholder, snapshot, timeline, render)"},
        {R"({"id":4,"command":"serve"})", 4,
         "unknown command \"serve\" (commands: widgets, placeholder, snapshot, timeline, render)"},
        {R"({"id":5,"command":"timeline"})", 5, "\"kind\" is missing"},
        {R"({"id":6,"command":"timeline","kind":6})", 6, "\"kind\" must be a string"},
        {R"({"id":7,"command":"timeline","kind":"lockScreenSquareWidget"})", 7,
         "no widget of kind \"lockScreenSquareWidget\" (kinds: lockScreenCircularWidget, "
         "lockScreenRectangularWidget)"},
        {R"({"id":8,"command":"snapshot","kind":"lockScreenCircularWidget","preview":"yes"})", 8,
         "\"preview\" must be true or false"},
        {R"({"id":9,"command":"timeline","kind":"lockScreenCircularWidget","scale":0})", 9,
         "\"scale\" must be a number from 0.25 to 8"},
        {R"({"id":10,"command":"timeline","kind":"lockScreenCircularWidget","scale":"3"})", 10,
         "\"scale\" must be a number from 0.25 to 8"},
        // Misspelt or misplaced options are not dropped silently.
        {R"({"id":11,"command":"timeline","kind":"lockScreenCircularWidget","preview":true})", 11,
         "timeline takes no field \"preview\""},
        {R"({"id":12,"command":"widgets","kidn":"lockScreenCircularWidget"})", 12,
         "widgets takes no field \"kidn\""},
        {render(13, R"("entry":")" + entry + R"(")"), 13, "\"out\" is missing"},
        {render(14, R"("entry":")" + missing + R"(","out":"x.png")"), 14, "cannot read " + missing},
        // A NUL would make the file written another than the one named.
        {render(15, R"("entry":")" + entry + R"(","out":"x.png\u0000.txt")"), 15,
         "\"out\" must be a file name, not empty and without NUL"},
        {render(16, R"("entry":")" + entry + R"(","out":"")"), 16,
         "\"out\" must be a file name, not empty and without NUL"},
        {render(17,
                R"("entry":")" + entry + R"(","out":")" + (m_root.path() / "no" / "dir.png").string() + "\""),
         17, ""},
        // A request beyond the bound is refused unread, even when it is well formed.
        {R"({"id":18,"command":"widgets","pad":")" + std::string(70'000, 'a') + "\"}", nullptr,
         "the request is longer than 65536 bytes"},
    };
    // Each bad line ends with a newline.
    std::string input;
    for (const auto& bad : lines)
        input += bad.line + "\n";
    // Blank lines are no requests; the last line may end without a newline.
    input += "\n  \r\n"
             R"({"id":"last","command":"widgets"})";

    const auto result = dewdrop({"serve"}, input);
    ASSERT_EQ(result.status.code, 0) << result.standardError;
    const auto answers = answerLines(result.standardOutput);
    // One answer for each bad line and one for the last request; the blank lines get none.
    ASSERT_EQ(answers.size(), lines.size() + 1) << result.standardOutput;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        SCOPED_TRACE(lines[index].line.substr(0, 200));
        EXPECT_EQ(answers[index]["id"], lines[index].id);
        EXPECT_FALSE(answers[index].contains("result"));
        ASSERT_TRUE(answers[index]["error"].is_string()) << answers[index].dump();
        if (lines[index].reason.empty())
            EXPECT_FALSE(answers[index]["error"].get<std::string>().empty());
        else
            EXPECT_EQ(answers[index]["error"], lines[index].reason);
    }
    EXPECT_EQ(answers.back()["id"], "last");
    // The final widgets request still succeeds after all the bad lines and lists both widgets.
    EXPECT_EQ(answers.back()["result"].size(), 2u);
    EXPECT_FALSE(fs::exists(m_root.path() / "x.png"));
    // No bad line reached the backend.
    EXPECT_TRUE(m_server->requests().empty());

    // With no input at all, serve exits with 0 and writes nothing.
    const auto empty = dewdrop({"serve"});
    EXPECT_EQ(empty.status.code, 0) << empty.standardError;
    EXPECT_EQ(empty.standardOutput, "");
}

// The provider reports a failed fetch on standard output; in serve that would
// come between answers, so it goes to standard error and the answers stay
// one JSON line each.
TEST_F(DewdropServe, AFailedFetchIsReportedBesideTheAnswers) {
    // A token the route refuses, so both fetches get 401.
    storeCredential("not-the-credential");
    const auto result =
        dewdrop({"serve"}, R"({"id":1,"command":"timeline","kind":"lockScreenCircularWidget"})"
                           "\n"
                           R"({"id":2,"command":"snapshot","kind":"lockScreenCircularWidget"})"
                           "\n");
    ASSERT_EQ(result.status.code, 0) << result.standardError;
    const auto answers = answerLines(result.standardOutput);
    ASSERT_EQ(answers.size(), 2u) << result.standardOutput;
    // Both requests still get results without tasks, and the timeline still schedules a reload.
    EXPECT_TRUE(answers[0]["result"]["entries"][0]["watering"].is_null());
    EXPECT_EQ(answers[0]["result"]["policy"]["kind"], "after");
    EXPECT_TRUE(answers[1]["result"]["watering"].is_null());
    // The same report that the one-shot timeline prints on standard output.
    const std::string report =
        "The operation couldn\u2019t be completed. (Dewdrop.APIClientError error 0.)\n";
    const auto first = result.standardError.find(report);
    ASSERT_NE(first, std::string::npos) << result.standardError;
    // The second search starts past the first match, so the report must appear once for each of
    // the two fetches.
    EXPECT_NE(result.standardError.find(report, first + 1), std::string::npos);
    // The timeline and the plain snapshot each fetched once.
    EXPECT_EQ(m_server->requests().size(), 2u);
}

// An entry file is read only when it is a small regular file that nests
// shallowly: a device, a FIFO, a link, a huge or a deeply nested file gets
// its request an error, and the requests behind it are still answered.
TEST_F(DewdropServe, HostileEntryFilesAreRefusedAndTheRequestsBehindThemAnswered) {
    const fs::path deep = m_root.path() / "deep.json";
    // 200,000 nested arrays, far past the 64-level bound.
    testing_support::writeTextFile(deep, std::string(200'000, '[') + std::string(200'000, ']'));
    const fs::path large = m_root.path() / "large.json";
    // 1048576 spaces before a valid entry, so the file is just over the size bound even though its
    // JSON is fine.
    testing_support::writeTextFile(large, std::string(1024 * 1024, ' ') +
                                              R"({"date":"2025-06-10T09:30:00+02:00","watering":null})");
    const fs::path fifo = m_root.path() / "fifo.json";
    // A FIFO with no writer, on which a blocking open for reading would wait.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path entry = m_root.path() / "entry.json";
    testing_support::writeTextFile(entry, R"({"date":"2025-06-10T09:30:00+02:00","watering":null})");
    const fs::path link = m_root.path() / "link.json";
    // A link to the valid entry, refused even though its target would be accepted.
    fs::create_symlink(entry, link);

    const auto refused = [](const std::string& path) {
        return path + " is not a regular file of at most 1048576 bytes";
    };
    // An endless device, standard input, a FIFO, a directory, a link, an oversized file and a
    // too-deeply nested file.
    const std::vector<std::pair<std::string, std::string>> hostile{
        {"/dev/zero", refused("/dev/zero")},
        {"/dev/stdin", refused("/dev/stdin")},
        {fifo.string(), refused(fifo.string())},
        {m_root.path().string(), refused(m_root.path().string())},
        {link.string(), refused(link.string())},
        {large.string(), refused(large.string())},
        {deep.string(), deep.string() + " nests arrays and objects deeper than 64 levels"},
    };
    std::string input;
    // Each hostile request uses its index as id, and all name the same output file, which must
    // never be written.
    for (std::size_t index = 0; index < hostile.size(); ++index)
        input += json{{"id", index},
                      {"command", "render"},
                      {"kind", "lockScreenCircularWidget"},
                      {"entry", hostile[index].first},
                      {"out", (m_root.path() / "hostile.png").string()}}
                     .dump() +
                 "\n";
    const fs::path image = m_root.path() / "after.png";
    // A valid render after them, which must still be answered.
    input += json{{"id", "after"},
                  {"command", "render"},
                  {"kind", "lockScreenCircularWidget"},
                  {"entry", entry.string()},
                  {"out", image.string()}}
                 .dump() +
             "\n";

    const auto served = dewdrop({"serve"}, input);
    ASSERT_EQ(served.status.code, 0) << served.standardError;
    const auto answers = answerLines(served.standardOutput);
    ASSERT_EQ(answers.size(), hostile.size() + 1) << served.standardOutput;
    for (std::size_t index = 0; index < hostile.size(); ++index) {
        SCOPED_TRACE(hostile[index].first);
        EXPECT_EQ(answers[index]["id"], index);
        EXPECT_EQ(answers[index]["error"], hostile[index].second);
    }
    // A successful render answers with a null result.
    EXPECT_EQ(answers.back(), (json{{"id", "after"}, {"result", nullptr}}));
    EXPECT_TRUE(fs::is_regular_file(image));
    EXPECT_FALSE(fs::exists(m_root.path() / "hostile.png"));

    // The one-shot command refuses the deep file the same way.
    const auto oneShot = dewdrop({"render", "--kind", "lockScreenCircularWidget", "--entry", deep.string(),
                                  "--out", (m_root.path() / "deep.png").string()});
    // The one-shot command fails with exit status 1 and names the same depth bound.
    EXPECT_EQ(oneShot.status.code, 1);
    EXPECT_NE(oneShot.standardError.find("deeper than 64 levels"), std::string::npos)
        << oneShot.standardError;
}

// A host may start the extension with a standard stream closed; serve opens
// /dev/null in its place and answers as usual.
TEST_F(DewdropServe, AnswersWithAStandardStreamClosed) {
    const std::string request = R"({"id":1,"command":"widgets"})"
                                "\n";
    struct Case {
        int closed;
        std::size_t answers;
    };
    // With input closed, serve reads an empty stream and gives no answer. With output closed, its
    // answer is not captured. With error closed, the one answer still appears.
    for (const auto& [closed, answers] : {Case{0, 0}, Case{1, 0}, Case{2, 1}}) {
        SCOPED_TRACE(closed);
        const auto served = dewdrop({"serve"}, request, {closed});
        EXPECT_EQ(served.status.code, 0) << served.standardError;
        EXPECT_EQ(answerLines(served.standardOutput).size(), answers) << served.standardOutput;
    }
}

// The extension holds the bearer credential: a dump of its memory would
// hold it too, so it writes none, whatever the limit it was started with.
TEST_F(DewdropServe, WritesNoCoreDump) {
    // Started directly, without the fixture's environment, with pipes so a request can be sent
    // while the process is alive.
    auto serve = childprocess::ChildProcess::start({.arguments = {(m_appex / "Dewdrop").string(), "serve"},
                                                    .input = childprocess::Stream::pipe(),
                                                    .output = childprocess::Stream::pipe()});
    ASSERT_TRUE(serve) << serve.error();

    // Once it has answered, it is past its start.
    ASSERT_TRUE(serve->writeLine(R"({"id":1,"command":"widgets"})", std::chrono::seconds(60)));
    EXPECT_TRUE(serve->readLine(std::chrono::seconds(60)));
    // The limits are read while the process still runs, since its /proc entry goes away once it
    // exits.
    std::ifstream limits("/proc/" + std::to_string(serve->pid()) + "/limits");
    std::string coreLimit;
    for (std::string line; std::getline(limits, line);) {
        if (line.starts_with("Max core file size"))
            coreLimit = line;
    }
    // Closing input ends serve, which must then exit successfully.
    serve->closeInput();
    EXPECT_TRUE(serve->wait().succeeded());

    // After the label come the soft and then the hard limit; both must be 0.
    std::istringstream fields(coreLimit.substr(std::string_view("Max core file size").size()));
    std::string soft, hard;
    fields >> soft >> hard;
    EXPECT_EQ(soft, "0") << coreLimit;
    EXPECT_EQ(hard, "0") << coreLimit;
}
