#include "testing/MappedFiles.h"

#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The browser engine's libraries: none of them may be mapped by a process
// that only has ZelUtils loaded.
const char* const engineLibraries[] = {"libwebkitgtk", "libjavascriptcoregtk", "libgtk-4",
                                       "libweb_engine_webkit"};

void expectNoEngine(const std::string& maps) {
    ASSERT_FALSE(maps.empty());
    for (const char* library : engineLibraries)
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is mapped";
}

} // namespace

TEST(EngineIsolation, LoadingZelUtilsMapsNoBrowserLibrary) {
    void* library = dlopen(ZELUTILS_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const std::string maps = testing_support::mappedFiles();
    EXPECT_NE(maps.find("libZelUtils.so"), std::string::npos);
    EXPECT_NE(maps.find("libplatform_web.so"), std::string::npos);
    expectNoEngine(maps);
}

// `Dewdrop serve` is asked for its widgets: once it has answered it has loaded
// everything it loads at start and waits for the next request, so its maps
// are read while it is alive, with nothing injected into it.
TEST(EngineIsolation, StartedDewdropMapsNoBrowserLibrary) {
    int requests[2], answers[2];
    ASSERT_EQ(pipe2(requests, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(answers, O_CLOEXEC), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(requests[0], STDIN_FILENO);
        dup2(answers[1], STDOUT_FILENO);
        execl(DEWDROP_EXECUTABLE, DEWDROP_EXECUTABLE, "serve", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(requests[0]);
    close(answers[1]);

    const std::string request = "{\"id\":1,\"command\":\"widgets\"}\n";
    ASSERT_EQ(write(requests[1], request.data(), request.size()), static_cast<ssize_t>(request.size()));
    // An alarm ends the wait should Dewdrop never answer.
    struct sigaction onAlarm {};
    onAlarm.sa_handler = [](int) {};
    sigaction(SIGALRM, &onAlarm, nullptr);
    alarm(60);
    char byte = 0;
    while (read(answers[0], &byte, 1) == 1 && byte != '\n') {
    }
    alarm(0);
    ASSERT_EQ(byte, '\n') << "Dewdrop never answered";
    const std::string maps = testing_support::mappedFiles(child);
    close(requests[1]); // the end of the requests: Dewdrop ends
    close(answers[0]);

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_NE(maps.find("libZelUtils.so"), std::string::npos) << "Dewdrop loads ZelUtils at start";
    expectNoEngine(maps);
}
