// What a program does first thing in `main`. Both change the process for
// good, so each case runs in a child of its own and reports by exit status.
#include "platform/foundation/process/CoreDumps.h"
#include "platform/foundation/process/StandardDescriptors.h"
#include "tools/child-process/ChildProcess.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool inChild(const std::function<bool()>& check) {
    auto child = childprocess::ChildProcess::fork([&] { return check() ? 0 : 1; });
    return child && child->wait().succeeded();
}

bool isNullDevice(int descriptor) {
    struct stat opened {};
    struct stat null {};
    return fstat(descriptor, &opened) == 0 && stat("/dev/null", &null) == 0 && S_ISCHR(opened.st_mode) &&
           opened.st_rdev == null.st_rdev;
}

TEST(ProcessStart, CoreDumpsAreOffForGood) {
    EXPECT_TRUE(inChild([] {
        rlimit limit{};
        return foundation::disableCoreDumps() && prctl(PR_GET_DUMPABLE) == 0 &&
               getrlimit(RLIMIT_CORE, &limit) == 0 && limit.rlim_cur == 0 && limit.rlim_max == 0;
    }));
}

TEST(ProcessStart, ClosedStandardDescriptorsAreOpenedOnTheNullDevice) {
    EXPECT_TRUE(inChild([] {
        const int output = dup(STDOUT_FILENO);
        close(STDIN_FILENO);
        close(STDERR_FILENO);
        const bool reopened = foundation::reopenClosedStandardDescriptors();
        // The next file opened takes a number above them.
        const int next = open("/dev/null", O_RDONLY);
        struct stat before {};
        struct stat after {};
        return reopened && isNullDevice(STDIN_FILENO) && isNullDevice(STDERR_FILENO) &&
               next > STDERR_FILENO && fstat(output, &before) == 0 && fstat(STDOUT_FILENO, &after) == 0 &&
               before.st_ino == after.st_ino && before.st_dev == after.st_dev;
    }));
}

} // namespace
