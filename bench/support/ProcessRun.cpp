/*
 * Helpers for the side-by-side benchmarks: they run a command with its output discarded, take
 * medians, build the curl command that mirrors the widget request, time repeated curl transfers in
 * one process, and compare two commands pair by pair. compareSideBySide warms both commands up,
 * alternates their order, and prints median times, peak RSS and the two ratios.
 */
#include "ProcessRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {

childprocess::Completed runDiscardingOutput(const std::vector<std::string>& arguments) {
    return childprocess::run({.arguments = arguments,
                              .output = childprocess::Stream::nullDevice(),
                              .error = childprocess::Stream::nullDevice()});
}

// An empty list yields 0. Otherwise the values are sorted: {3,1,2} gives 2, and {4,1,3,2} sorts to
// 1,2,3,4 with middle 2, giving (2+3)/2 = 2.5.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace bench

namespace bench {

std::vector<std::string> curlFetch(const std::string& caFile, const std::string& token,
                                   const std::string& url) {
    return {"curl",
            "-s",
            "-o",
            "/dev/null",
            "--fail",
            "--cacert",
            caFile,
            "-H",
            "accept: application/json",
            "-H",
            "Cache-Control: no-cache",
            "-H",
            "App-Version: 1.0",
            "-H",
            "Authorization: Bearer " + token,
            url};
}

ReusedConnectionRun curlReusedConnectionTransfers(std::vector<std::string> fetch, int count) {
    // The URL is taken as the last argument. Each further repeat appends "-o /dev/null url", so
    // one curl process makes count transfers, and -w prints one time_total line per transfer.
    const std::string url = fetch.back();
    for (int index = 1; index < count; ++index)
        fetch.insert(fetch.end(), {"-o", "/dev/null", url});
    fetch.insert(fetch.end(), {"-w", "%{time_total}\\n"});
    const auto done = childprocess::run({.arguments = fetch,
                                         .output = childprocess::Stream::pipe(),
                                         .error = childprocess::Stream::nullDevice()});
    if (!done.status.succeeded())
        return {};
    ReusedConnectionRun run{.cpuMilliseconds = done.usage.cpuMilliseconds};
    const std::string& output = done.standardOutput;

    auto& transfers = run.transferMilliseconds;
    // Each newline-ended line holds seconds, which are turned into milliseconds, so "0.012345"
    // becomes 12.345.
    for (std::size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
        transfers.push_back(std::strtod(output.c_str() + start, nullptr) * 1000.0);
    // Unless exactly count lines were read, an empty run is returned rather than partial figures.
    if (transfers.size() != static_cast<std::size_t>(count))
        return {};
    // The first transfer, which had to open the connection, is dropped, so count − 1 times remain.
    transfers.erase(transfers.begin());
    return run;
}

int compareSideBySide(const std::string& ourName, const std::vector<std::string>& ours,
                      const std::vector<std::string>& theirs, int pairs) {
    // Three warm-up rounds of both commands; any failure aborts the whole comparison with status
    // 1.
    for (int index = 0; index < 3; ++index) {
        if (!runDiscardingOutput(ours).status.succeeded() ||
            !runDiscardingOutput(theirs).status.succeeded()) {
            std::fprintf(stderr, "a warm-up run failed (is curl installed?)\n");
            return 1;
        }
    }
    std::vector<double> ratios, ourTimes, theirTimes, ourPeaks, theirPeaks;
    int failures = 0;
    for (int index = 0; index < pairs; ++index) {
        childprocess::Completed mine, reference;
        // Even pairs run ours first and odd pairs run theirs first, so neither side always runs
        // second.
        if (index % 2 == 0) {
            mine = runDiscardingOutput(ours);
            reference = runDiscardingOutput(theirs);
        } else {
            reference = runDiscardingOutput(theirs);
            mine = runDiscardingOutput(ours);
        }
        // A failed pair drops both sides' figures, which keeps all five lists the same length.
        if (!mine.status.succeeded() || !reference.status.succeeded()) {
            ++failures;
            continue;
        }
        ratios.push_back(mine.wallTime / reference.wallTime);
        ourTimes.push_back(mine.wallTime.count());
        theirTimes.push_back(reference.wallTime.count());
        ourPeaks.push_back(mine.usage.peakMegabytes);
        theirPeaks.push_back(reference.usage.peakMegabytes);
    }
    // This also keeps max_element below off empty lists.
    if (ratios.empty()) {
        std::fprintf(stderr, "every pair failed\n");
        return 1;
    }
    const std::string theirName = theirs.front();
    // The width fits the longer name plus its colon; for "trimVideo" against "ffmpeg" it is 10.
    const int width = static_cast<int>(std::max(ourName.size(), theirName.size())) + 1;
    std::printf("pairs: %zu (failed: %d)\n", ratios.size(), failures);
    std::printf("%-*s median %.1f ms, peak RSS median %.1f MB (max %.1f MB)\n", width,
                (ourName + ":").c_str(), median(ourTimes), median(ourPeaks),
                *std::max_element(ourPeaks.begin(), ourPeaks.end()));
    std::printf("%-*s median %.1f ms, peak RSS median %.1f MB (max %.1f MB)\n", width,
                (theirName + ":").c_str(), median(theirTimes), median(theirPeaks),
                *std::max_element(theirPeaks.begin(), theirPeaks.end()));
    std::printf("wall-time ratio %s / %s (median of pairs): %.2f\n", ourName.c_str(), theirName.c_str(),
                median(ratios));
    // Unlike the wall-time figure, which is a median of per-pair ratios, this is a ratio of the
    // two medians.
    std::printf("peak RSS ratio %s / %s (medians): %.2f\n", ourName.c_str(), theirName.c_str(),
                median(ourPeaks) / median(theirPeaks));
    return 0;
}

} // namespace bench
