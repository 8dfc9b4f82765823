#include "BrowserTesting.h"
#include "tools/loopback-https/HttpsServer.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <unistd.h>

namespace browser_testing {

namespace {

// The test run's X server, started by the display fixture, written where
// DEWDROP_TEST_DISPLAY_FILE points. Set before any test makes a web view.
const bool displayChosen = [] {
    if (const char* file = std::getenv("DEWDROP_TEST_DISPLAY_FILE")) {
        std::ifstream in(file);
        std::string display;
        if (in >> display)
            setenv("DISPLAY", display.c_str(), 1);
    }
    return true;
}();

} // namespace

} // namespace browser_testing

// LeakSanitizer cannot stop the threads of a process that hosts the browser
// engine ("does not work under ptrace") and would abort this program at exit;
// the sanitizer build keeps its address and undefined-behaviour checks here.
extern "C" __attribute__((visibility("default"))) int __lsan_is_turned_off() {
    return 1;
}

// ThreadSanitizer's lock-order detector trips its own internal check on the
// thousands of locks the uninstrumented engine and GLib take on their threads
// and aborts the process. Races are still reported here; lock-order
// inversions of the project's code are checked by every other test program.
// Options given in TSAN_OPTIONS come on top of these.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_options() {
    return "detect_deadlocks=0";
}

namespace browser_testing {

std::set<pid_t> webContentProcesses() {
    struct Process {
        pid_t parent;
        char state;
        std::string command;
    };
    std::map<pid_t, Process> processes;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // pid (comm) state ppid ...: the name may hold spaces, so read from its closing parenthesis.
        const auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        Process process{0, 0, line.substr(open + 1, close - open - 1)};
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &process.state, &process.parent) != 2)
            continue;
        processes.emplace(static_cast<pid_t>(std::stoi(name)), std::move(process));
    }
    // WebKit starts its web content processes inside a sandbox (bubblewrap),
    // so they are this process's descendants rather than its children.
    const auto descendsFromUs = [&](pid_t pid) {
        for (auto at = processes.find(pid); at != processes.end(); at = processes.find(at->second.parent))
            if (at->second.parent == getpid())
                return true;
        return false;
    };
    std::set<pid_t> found;
    for (const auto& [pid, process] : processes)
        if (process.state != 'Z' && process.command.rfind("WebKitWebProc", 0) == 0 && descendsFromUs(pid))
            found.insert(pid);
    return found;
}

std::string servePage(const std::string& name, const std::string& html, const std::string& host) {
    static const auto server = loopback::HttpsServer::startPlain();
    server->route("/" + name, [html](const loopback::RecordedRequest&) {
        return loopback::Reply::withContentType(200, "text/html; charset=utf-8", html);
    });
    return server->baseUrl(host) + name;
}

} // namespace browser_testing
