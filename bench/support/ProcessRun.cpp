#include "ProcessRun.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

ProcessRun runProcess(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    ProcessRun result;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return result;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    result.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    result.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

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
    const std::string url = fetch.back();
    for (int index = 1; index < count; ++index)
        fetch.insert(fetch.end(), {"-o", "/dev/null", url});
    fetch.insert(fetch.end(), {"-w", "%{time_total}\\n"});
    std::vector<char*> argv;
    for (auto& argument : fetch)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int times[2];
    if (pipe2(times, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, times[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(times[1]);
    std::string output;
    if (spawned == 0) {
        char buffer[4096];
        for (ssize_t got; (got = read(times[0], buffer, sizeof buffer)) != 0;) {
            if (got > 0)
                output.append(buffer, static_cast<std::size_t>(got));
            else if (errno != EINTR)
                break;
        }
    }
    close(times[0]);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return {};
    auto milliseconds = [](const timeval& time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    ReusedConnectionRun run{.cpuMilliseconds = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};

    auto& transfers = run.transferMilliseconds;
    for (std::size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
        transfers.push_back(std::strtod(output.c_str() + start, nullptr) * 1000.0);
    if (transfers.size() != static_cast<std::size_t>(count))
        return {};
    transfers.erase(transfers.begin());
    return run;
}

int compareSideBySide(const std::string& ourName, const std::vector<std::string>& ours,
                      const std::vector<std::string>& theirs, int pairs) {
    for (int index = 0; index < 3; ++index) {
        if (!runProcess(ours).succeeded || !runProcess(theirs).succeeded) {
            std::fprintf(stderr, "a warm-up run failed (is curl installed?)\n");
            return 1;
        }
    }
    std::vector<double> ratios, ourTimes, theirTimes, ourPeaks, theirPeaks;
    int failures = 0;
    for (int index = 0; index < pairs; ++index) {
        ProcessRun mine, reference;
        if (index % 2 == 0) {
            mine = runProcess(ours);
            reference = runProcess(theirs);
        } else {
            reference = runProcess(theirs);
            mine = runProcess(ours);
        }
        if (!mine.succeeded || !reference.succeeded) {
            ++failures;
            continue;
        }
        ratios.push_back(mine.milliseconds / reference.milliseconds);
        ourTimes.push_back(mine.milliseconds);
        theirTimes.push_back(reference.milliseconds);
        ourPeaks.push_back(mine.peakMegabytes);
        theirPeaks.push_back(reference.peakMegabytes);
    }
    if (ratios.empty()) {
        std::fprintf(stderr, "every pair failed\n");
        return 1;
    }
    const std::string theirName = theirs.front();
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
    std::printf("peak RSS ratio %s / %s (medians): %.2f\n", ourName.c_str(), theirName.c_str(),
                median(ourPeaks) / median(theirPeaks));
    return 0;
}

} // namespace bench
