// `dewdrop-host` as a whole process through a busy simulated week: 168
// reload-alls (one an hour: sign-ins, network returns, resumes), each asking
// the real extension for both kinds' timelines against a loopback backend
// (and redrawing the PNG files whenever an entry changed). Prints, after the first day and after the week,
// the host's resident and private memory (its child, the extension, beside
// it as the reference), and the CPU time per reload of the host against the
// extension's for the same reloads.
//
//     host_week_bench [reloads]      (default 168)

#include "BenchExtension.h"
#include "app/dewdrop-host/glue/ControlSocket.h"
#include "tools/child-process/ChildProcess.h"
#include "tools/child-process/ProcessTimes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string fileText(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A "Name: value kB" figure of a /proc file, in MiB.
double kilobytesField(const std::string& text, const std::string& name) {
    const auto at = text.find("\n" + name + ":");
    if (at == std::string::npos)
        return 0;
    return std::strtod(text.c_str() + at + name.size() + 2, nullptr) / 1024;
}

struct Memory {
    double residentMegabytes = 0;
    double privateMegabytes = 0;
};

Memory memory(pid_t pid) {
    const auto status = "\n" + fileText("/proc/" + std::to_string(pid) + "/status");
    const auto rollup = "\n" + fileText("/proc/" + std::to_string(pid) + "/smaps_rollup");
    return {kilobytesField(status, "VmRSS"),
            kilobytesField(rollup, "Private_Clean") + kilobytesField(rollup, "Private_Dirty")};
}

std::optional<pid_t> childOf(pid_t parent) {
    const auto children =
        fileText("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children");
    if (children.empty())
        return std::nullopt;
    return static_cast<pid_t>(std::stol(children));
}

fs::file_time_type modified(const fs::path& path) {
    std::error_code error;
    return fs::last_write_time(path, error);
}

// The CPU time a process has had so far, 0 once it is gone.
double cpuMilliseconds(pid_t pid) {
    return childprocess::cpuMilliseconds(pid).value_or(0);
}

} // namespace

int main(int argc, char** argv) {
    const int reloads = argc > 1 ? std::max(24, std::atoi(argv[1])) : 168;
    auto extension = bench::BenchExtension::create();
    if (!extension)
        return 1;
    const fs::path app = extension->executable().parent_path().parent_path().parent_path();
    const fs::path runtime = extension->root() / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    auto host = childprocess::ChildProcess::start(
        {.arguments = {HOST_EXECUTABLE, "--bundle", app.string(), "--scale", "2"},
         .environment = {{"XDG_RUNTIME_DIR", runtime.string()},
                         {"XDG_CONFIG_HOME", (extension->root() / "config").string()}}});
    if (!host) {
        std::fprintf(stderr, "%s\n", host.error().c_str());
        return 1;
    }

    const std::vector<fs::path> pictures{runtime / "dewdrop" / "lockScreenRectangularWidget.png",
                                         runtime / "dewdrop" / "lockScreenCircularWidget.png"};
    // A reload is done when both pictures were drawn again.
    const auto awaitPictures = [&](const std::vector<fs::file_time_type>& before) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            bool all = true;
            for (std::size_t index = 0; index < pictures.size(); ++index)
                all = all && fs::exists(pictures[index]) && modified(pictures[index]) != before[index];
            if (all)
                return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    };
    const auto stamps = [&] {
        std::vector<fs::file_time_type> times;
        for (const auto& picture : pictures)
            times.push_back(modified(picture));
        return times;
    };
    if (!awaitPictures(stamps())) {
        std::fprintf(stderr, "the host drew nothing in %s\n", (runtime / "dewdrop").c_str());
        for (const auto& item : fs::directory_iterator(runtime / "dewdrop"))
            std::fprintf(stderr, "  %s\n", item.path().c_str());
        if (auto status = dewdrophost::sendControlCommand(runtime / "dewdrop" / "control", "status"))
            std::fprintf(stderr, "%s", status->c_str());
        return 1;
    }
    const auto child = childOf(host->pid());
    if (!child)
        return 1;
    const double hostStart = cpuMilliseconds(host->pid());
    const double childStart = cpuMilliseconds(*child);
    Memory hostDay;
    Memory childDay;
    const fs::path control = runtime / "dewdrop" / "control";
    // A reload is done when no kind is asking any more (the pictures are
    // drawn again only when an entry changed, at most once a second).
    const auto awaitAnswers = [&] {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto status = dewdrophost::sendControlCommand(control, "status");
            if (status && status->find("asking now") == std::string::npos)
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    };
    for (int reload = 1; reload <= reloads; ++reload) {
        if (!dewdrophost::sendControlCommand(control, "reload") || !awaitAnswers()) {
            std::fprintf(stderr, "reload %d did not finish\n", reload);
            return 1;
        }
        if (reload == 24) {
            hostDay = memory(host->pid());
            childDay = memory(*child);
        }
    }
    const double hostCpu = (cpuMilliseconds(host->pid()) - hostStart) / reloads;
    const double childCpu = (cpuMilliseconds(*child) - childStart) / reloads;
    const Memory hostWeek = memory(host->pid());
    const Memory childWeek = memory(*child);
    host->terminate();
    host->wait();

    std::printf("%d reload-alls of 2 kinds\n", reloads);
    std::printf("%-26s %12s %12s %12s %12s\n", "", "RSS day", "RSS week", "private day", "private week");
    std::printf("%-26s %9.1f MiB %9.1f MiB %9.1f MiB %9.1f MiB\n", "dewdrop-host", hostDay.residentMegabytes,
                hostWeek.residentMegabytes, hostDay.privateMegabytes, hostWeek.privateMegabytes);
    std::printf("%-26s %9.1f MiB %9.1f MiB %9.1f MiB %9.1f MiB\n", "Dewdrop serve (reference)",
                childDay.residentMegabytes, childWeek.residentMegabytes, childDay.privateMegabytes,
                childWeek.privateMegabytes);
    std::printf("CPU per reload-all: host %.2f ms, extension %.2f ms (host/extension %.3f)\n", hostCpu,
                childCpu, childCpu > 0 ? hostCpu / childCpu : 0.0);
    return 0;
}
