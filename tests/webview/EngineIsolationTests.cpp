#include "testing/MappedFiles.h"
#include "tools/child-process/ChildProcess.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// The browser engine's and the display engine's libraries: none of them may
// be mapped by a process that only has ZelUtils loaded.
const char* const engineLibraries[] = {"libwebkitgtk", "libjavascriptcoregtk", "libgtk-4",
                                       "libweb_engine_webkit", "libui_engine_gtk"};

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
    auto dewdrop = childprocess::ChildProcess::start({.arguments = {DEWDROP_EXECUTABLE, "serve"},
                                                      .input = childprocess::Stream::pipe(),
                                                      .output = childprocess::Stream::pipe()});
    ASSERT_TRUE(dewdrop) << dewdrop.error();
    ASSERT_TRUE(dewdrop->writeLine(R"({"id":1,"command":"widgets"})", std::chrono::seconds(60)));
    ASSERT_TRUE(dewdrop->readLine(std::chrono::seconds(60))) << "Dewdrop never answered";
    const std::string maps = testing_support::mappedFiles(dewdrop->pid());
    dewdrop->closeInput(); // the end of the requests: Dewdrop ends
    dewdrop->wait();

    EXPECT_NE(maps.find("libZelUtils.so"), std::string::npos) << "Dewdrop loads ZelUtils at start";
    expectNoEngine(maps);
}
