#include "testing/MappedFiles.h"
#include "testing/TemporaryDirectory.h"

#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The browser engine's libraries: none of them may be mapped by a process
// that only has ZelUtils loaded.
const char* const engineLibraries[] = {"libwebkit2gtk", "libjavascriptcoregtk", "libgtk-3", "libgdk-3",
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

// Dewdrop is started to draw an entry read from a named pipe: once it opens
// the pipe it has loaded everything it loads at start and waits for the entry,
// so its maps are read while it is alive, with nothing injected into it.
TEST(EngineIsolation, StartedDewdropMapsNoBrowserLibrary) {
    testing_support::TemporaryDirectory folder;
    const auto pipe = folder.path() / "entry.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string out = (folder.path() / "entry.png").string();
        execl(DEWDROP_EXECUTABLE, DEWDROP_EXECUTABLE, "render", "--kind", "lockScreenRectangularWidget",
              "--entry", pipe.c_str(), "--out", out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }

    // Opening the pipe for writing returns once Dewdrop has opened it for
    // reading; an alarm ends the wait should Dewdrop never get there.
    struct sigaction onAlarm {};
    onAlarm.sa_handler = [](int) {};
    sigaction(SIGALRM, &onAlarm, nullptr);
    alarm(60);
    const int writer = open(pipe.c_str(), O_WRONLY);
    alarm(0);
    ASSERT_GE(writer, 0) << "Dewdrop never opened the entry";
    const std::string maps = testing_support::mappedFiles(child);
    close(writer); // an empty entry: Dewdrop reports it and ends

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_NE(maps.find("libZelUtils.so"), std::string::npos) << "Dewdrop loads ZelUtils at start";
    expectNoEngine(maps);
}
