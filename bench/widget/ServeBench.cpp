// A request answered by an already started `Dewdrop serve` (write the line,
// read the answer) side by side with curl's whole process fetching the same
// URL from the same loopback HTTPS server with the same trust anchor, in
// alternating order. Two requests are measured: `timeline` (the fetch, what
// curl does) and `timeline` with `render` (fetch, layout, draw, PNG). Prints
// the median times and the median ratio of the pairs for each. Before them, the
// warm `timeline` request is set beside a transfer of one curl process that
// keeps its connection, which is the same network and TLS work; beside the
// wall times, the CPU time each side spends per request, which a loaded
// machine does not blur.
//
//     widget_serve_bench [pairs]      (default 30)

#include "BenchExtension.h"
#include "ProcessRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// `Dewdrop serve` with pipes to its standard input and output; its standard
// error (the network log) goes to /dev/null.
class ServeProcess {
public:
    static std::optional<ServeProcess> start(const std::string& executable) {
        auto child = childprocess::ChildProcess::start({.arguments = {executable, "serve"},
                                                        .input = childprocess::Stream::pipe(),
                                                        .output = childprocess::Stream::pipe(),
                                                        .error = childprocess::Stream::nullDevice()});
        if (!child)
            return std::nullopt;
        return ServeProcess(std::move(*child));
    }

    // Sends one request line and waits for its answer; none when the answer
    // is an error or the process is gone.
    std::optional<std::string> ask(const std::string& request) {
        if (!m_child.writeLine(request, answerLimit))
            return std::nullopt;
        auto answer = m_child.readLine(answerLimit);
        if (!answer || answer->find("\"result\"") == std::string::npos)
            return std::nullopt;
        return answer;
    }

    // The process's peak resident set so far, in MB (0 when unreadable).
    double peakMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(m_child.pid()) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:"))
                return std::atof(line.c_str() + 6) / 1024.0;
        }
        return 0;
    }

    // The CPU time all the process's threads have had so far, in ms, to the
    // nanosecond the scheduler counts (/proc's ticks are too coarse for one
    // request).
    double cpuMilliseconds() const {
        double total = 0;
        const auto tasks = std::filesystem::path("/proc") / std::to_string(m_child.pid()) / "task";
        std::error_code error;
        for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
            std::ifstream schedstat(task.path() / "schedstat");
            double nanoseconds = 0;
            if (schedstat >> nanoseconds)
                total += nanoseconds / 1e6;
        }
        return total;
    }

    // Ends the input and waits for the process; true when it exited with 0.
    bool finish() {
        m_child.closeInput();
        return m_child.wait().succeeded();
    }

private:
    // Far beyond any answer: only a hung process reaches it.
    static constexpr std::chrono::minutes answerLimit{2};

    explicit ServeProcess(childprocess::ChildProcess child)
        : m_child(std::move(child)) {}

    childprocess::ChildProcess m_child;
};

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int compare(ServeProcess& serve, const std::string& name, const std::string& request,
            const std::vector<std::string>& curl, int pairs) {
    for (int index = 0; index < 3; ++index) {
        if (!serve.ask(request) || !bench::runDiscardingOutput(curl).status.succeeded()) {
            std::fprintf(stderr, "a warm-up run failed (is curl installed?)\n");
            return 1;
        }
    }
    std::vector<double> ours, theirs, ratios;
    int failures = 0;
    for (int index = 0; index < pairs; ++index) {
        auto askOnce = [&]() -> std::optional<double> {
            const auto start = std::chrono::steady_clock::now();
            if (!serve.ask(request))
                return std::nullopt;
            return millisecondsSince(start);
        };
        std::optional<double> mine;
        childprocess::Completed reference;
        if (index % 2 == 0) {
            mine = askOnce();
            reference = bench::runDiscardingOutput(curl);
        } else {
            reference = bench::runDiscardingOutput(curl);
            mine = askOnce();
        }
        if (!mine || !reference.status.succeeded()) {
            ++failures;
            continue;
        }
        ours.push_back(*mine);
        theirs.push_back(reference.wallTime.count());
        ratios.push_back(*mine / reference.wallTime.count());
    }
    if (ratios.empty()) {
        std::fprintf(stderr, "every pair failed\n");
        return 1;
    }
    std::printf("%s: pairs %zu (failed: %d)\n", name.c_str(), ratios.size(), failures);
    std::printf("  request to Dewdrop serve: median %.2f ms\n", bench::median(ours));
    std::printf("  curl, whole process:      median %.2f ms\n", bench::median(theirs));
    std::printf("  ratio (median of pairs):  %.3f\n", bench::median(ratios));
    return 0;
}

// A warm request (the pinned connection already open) against what the
// network part of it costs curl: one curl process fetching the URL many times
// over one kept-alive connection. Rounds alternate the two so that a change in
// the machine's load falls on both.
int compareWithReusedConnection(ServeProcess& serve, const std::string& request,
                                const std::vector<std::string>& curl, int transfers) {
    constexpr int rounds = 5;
    std::vector<double> ours, theirs;
    double ourCpu = 0, theirCpu = 0;
    for (int round = 0; round < rounds; ++round) {
        const double cpuBefore = serve.cpuMilliseconds();
        for (int index = 0; index < transfers; ++index) {
            const auto start = std::chrono::steady_clock::now();
            if (!serve.ask(request)) {
                std::fprintf(stderr, "Dewdrop serve gave no timeline\n");
                return 1;
            }
            ours.push_back(millisecondsSince(start));
        }
        ourCpu += serve.cpuMilliseconds() - cpuBefore;
        // The CPU time of the transfers alone: a run of many less a run of one.
        const auto reused = bench::curlReusedConnectionTransfers(curl, transfers + 1);
        const auto single = bench::curlReusedConnectionTransfers(curl, 1);
        if (reused.transferMilliseconds.empty() || single.cpuMilliseconds == 0) {
            std::fprintf(stderr, "curl failed on a reused connection\n");
            return 1;
        }
        theirs.insert(theirs.end(), reused.transferMilliseconds.begin(), reused.transferMilliseconds.end());
        theirCpu += reused.cpuMilliseconds - single.cpuMilliseconds;
    }
    const double requests = static_cast<double>(ours.size());
    std::printf("warm timeline: %zu requests against %zu transfers on one curl connection\n", ours.size(),
                theirs.size());
    std::printf("  request to Dewdrop serve: median %.3f ms\n", bench::median(ours));
    std::printf("  curl, reused connection:  median %.3f ms\n", bench::median(theirs));
    std::printf("  ratio (medians):          %.2f\n", bench::median(ours) / bench::median(theirs));
    std::printf("  CPU per request: Dewdrop serve %.3f ms, curl %.3f ms, ratio %.2f\n", ourCpu / requests,
                theirCpu / requests, ourCpu / theirCpu);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    auto extension = bench::BenchExtension::create();
    if (!extension)
        return 1;
    const auto curl = bench::curlFetch(extension->anchorsFile(), extension->token(), extension->url());

    const auto started = std::chrono::steady_clock::now();
    auto serve = ServeProcess::start(extension->executable().string());
    if (!serve) {
        std::fprintf(stderr, "cannot start Dewdrop serve\n");
        return 1;
    }
    const std::string timeline = R"({"id":1,"command":"timeline","kind":"lockScreenRectangularWidget"})";
    if (!serve->ask(timeline)) {
        std::fprintf(stderr, "Dewdrop serve gave no timeline\n");
        return 1;
    }
    std::printf("TLS to %s\n", extension->url().c_str());
    std::printf("start of Dewdrop serve and its first timeline: %.1f ms\n", millisecondsSince(started));

    const std::string rendered =
        R"({"id":2,"command":"timeline","kind":"lockScreenRectangularWidget","render":")" +
        (extension->root() / "widget.png").string() + "\"}";
    int status = compareWithReusedConnection(*serve, timeline, curl, 10 * pairs);
    if (status == 0)
        status = compare(*serve, "timeline", timeline, curl, pairs);
    if (status == 0)
        status = compare(*serve, "timeline with render", rendered, curl, pairs);
    // Grows with the first render (the drawing stack and the assets), then
    // stays: requests keep nothing.
    std::printf("peak RSS of Dewdrop serve after %d requests: %.1f MB\n", 52 * pairs + 7,
                serve->peakMegabytes());
    if (!serve->finish()) {
        std::fprintf(stderr, "Dewdrop serve did not end with status 0\n");
        return 1;
    }
    return status;
}
