/*
 * Tests the child-process runner. run starts a program, feeds its input from text, a file, the
 * null device or a closed descriptor, collects piped output and error, and waits for it.
 * ChildProcess::start returns a handle for line-wise pipe traffic, timed waits and termination.
 * The tests also check that the environment is inherited or replaced, the working directory
 * applied, only the standard descriptors passed on, a write to a vanished reader reported as a
 * failure, and a dropped handle ending and reaping its child.
 */
#include "testing/CaseNames.h"
#include "testing/TemporaryDirectory.h"
#include "tools/child-process/ChildProcess.h"
#include "tools/child-process/ProcessTimes.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace childprocess;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string fileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs the script through the shell, so tests can use redirection, variables and exec.
std::vector<std::string> shell(const std::string& script) {
    return {"/bin/sh", "-c", script};
}

struct InputCase {
    const char* name;
    std::function<Stream(const fs::path& directory)> input;
    // What cat must print for this input.
    std::string read;
    // Whether cat exits successfully: with a closed standard input it cannot read and fails.
    bool readable;
};

class ChildInput : public ::testing::TestWithParam<InputCase> {
protected:
    testing_support::TemporaryDirectory directory;
};

TEST_P(ChildInput, ReadsWhatItWasGiven) {
    testing_support::writeTextFile(directory.path() / "input.txt", "from a file\n");
    const auto done = run({.arguments = {"cat"},
                           .input = GetParam().input(directory.path()),
                           .output = Stream::pipe(),
                           .error = Stream::pipe()});
    // On failure the assertion shows cat's piped error output.
    EXPECT_EQ(done.status.succeeded(), GetParam().readable) << done.standardError;
    EXPECT_EQ(done.standardOutput, GetParam().read);
}

// The long text is larger than a pipe buffer commonly holds, so cat blocks on its output unless
// input is fed and output drained alongside each other.
INSTANTIATE_TEST_SUITE_P(
    Streams, ChildInput,
    ::testing::Values(
        InputCase{"Text", [](const fs::path&) { return Stream::text("two\nlines"); }, "two\nlines", true},
        InputCase{"LongText", [](const fs::path&) { return Stream::text(std::string(300'000, 'x')); },
                  std::string(300'000, 'x'), true},
        InputCase{"File", [](const fs::path& directory) { return Stream::file(directory / "input.txt"); },
                  "from a file\n", true},
        InputCase{"NullDevice", [](const fs::path&) { return Stream::nullDevice(); }, "", true},
        InputCase{"Closed", [](const fs::path&) { return Stream::closed(); }, "", false}),
    testing_support::CaseName{});

TEST(ChildOutput, GoesToPipesFilesOrNowhere) {
    testing_support::TemporaryDirectory directory;
    const auto script = shell("echo out; echo err >&2");
    const auto piped = run({.arguments = script, .output = Stream::pipe(), .error = Stream::pipe()});
    EXPECT_EQ(piped.standardOutput, "out\n");
    EXPECT_EQ(piped.standardError, "err\n");

    const fs::path written = directory.path() / "out.txt";
    // The earlier, longer content must be gone afterwards, which shows the file is truncated and
    // not overwritten in place.
    testing_support::writeTextFile(written, "an earlier, longer run's output\n");
    const fs::path fresh = directory.path() / "err.txt";
    const auto toFiles =
        run({.arguments = script, .output = Stream::file(written), .error = Stream::file(fresh)});
    EXPECT_TRUE(toFiles.status.succeeded());
    EXPECT_EQ(fileText(written), "out\n");
    EXPECT_EQ(fileText(fresh), "err\n");
    // A file created for output gets owner read and write permission only.
    EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    const auto discarded =
        run({.arguments = script, .output = Stream::nullDevice(), .error = Stream::pipe()});
    EXPECT_EQ(discarded.standardOutput, "");
    EXPECT_EQ(discarded.standardError, "err\n");
}

TEST(ChildEnvironment, IsThisProcessesWithTheGivenVariablesOnTopOrTheGivenAlone) {
    testing_support::ScopedEnvironmentVariable inherited("CHILD_TEST_INHERITED", "inherited");
    testing_support::ScopedEnvironmentVariable replaced("CHILD_TEST_REPLACED", "before");
    const std::map<std::string, std::string> given{{"CHILD_TEST_REPLACED", "after"},
                                                   {"CHILD_TEST_ADDED", "added"}};
    const auto script = shell("echo \"$CHILD_TEST_INHERITED|$CHILD_TEST_REPLACED|$CHILD_TEST_ADDED\"");

    // Given variables override inherited ones and add new ones; with inheritance off, the
    // inherited variable is empty.
    const auto onTop = run({.arguments = script, .environment = given, .output = Stream::pipe()});
    EXPECT_EQ(onTop.standardOutput, "inherited|after|added\n");
    const auto alone = run(
        {.arguments = script, .environment = given, .inheritEnvironment = false, .output = Stream::pipe()});
    EXPECT_EQ(alone.standardOutput, "|after|added\n");
}

TEST(ChildWorkingDirectory, IsTheOneGiven) {
    testing_support::TemporaryDirectory directory;
    const auto done =
        run({.arguments = {"pwd"}, .workingDirectory = directory.path(), .output = Stream::pipe()});
    // Compared with the canonical path, because the temporary path may hold symbolic links that
    // pwd prints resolved.
    EXPECT_EQ(done.standardOutput, fs::canonical(directory.path()).string() + "\n");
}

// A descriptor opened without O_CLOEXEC (as a library may) would keep a pipe
// or a socket of this process open in every child.
TEST(ChildDescriptors, OnlyTheStandardOnesArePassedOn) {
    testing_support::TemporaryDirectory directory;
    // Opened without O_CLOEXEC, so only the runner closing extra descriptors keeps it out of the
    // child.
    const int leaked = ::open(directory.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GT(leaked, STDERR_FILENO);
    // $$ is the shell's own process id, so this looks up the same descriptor number in the child's
    // descriptor table.
    const auto done = run(
        {.arguments = shell("[ -e /proc/$$/fd/" + std::to_string(leaked) + " ] && echo open || echo closed"),
         .output = Stream::pipe()});
    ::close(leaked);
    EXPECT_EQ(done.standardOutput, "closed\n");
}

TEST(ChildPipes, CarryLinesBothWaysUntilTheInputEnds) {
    auto child =
        ChildProcess::start({.arguments = {"cat"}, .input = Stream::pipe(), .output = Stream::pipe()});
    ASSERT_TRUE(child) << child.error();
    // The empty line shows that a lone newline reads back as an empty line, not as end of input.
    for (const std::string line : {"first", "", "third"}) {
        ASSERT_TRUE(child->writeLine(line, 10s));
        EXPECT_EQ(child->readLine(10s), line);
    }
    ASSERT_TRUE(child->write("no newline", 10s));
    child->closeInput();
    EXPECT_EQ(child->readLine(10s), "no newline") << "the last line may end without a newline";
    // Once input is closed, cat ends, and the next read reports the end as nullopt.
    EXPECT_EQ(child->readLine(10s), std::nullopt);
    EXPECT_TRUE(child->wait().succeeded());
}

TEST(ChildPipes, ReadingStopsAtTheLimitAndTheChildRunsOn) {
    // exec replaces the shell with sleep, so terminate reaches the sleeping process itself.
    auto child =
        ChildProcess::start({.arguments = shell("echo first; exec sleep 60"), .output = Stream::pipe()});
    ASSERT_TRUE(child) << child.error();
    EXPECT_EQ(child->readLine(10s), "first");
    // A short read limit returns nullopt without ending the child, and a zero wait returns nullopt
    // while it runs.
    EXPECT_EQ(child->readLine(50ms), std::nullopt);
    EXPECT_EQ(child->wait(0ms), std::nullopt);
    child->terminate();
    const auto ended = child->wait(10s);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->signal, SIGTERM);
    // A death by signal reports the signal and a code of 128 plus its number, as a shell does.
    EXPECT_EQ(ended->code, 128 + SIGTERM);
}

// Without SIGPIPE held back, this write would end the test program.
TEST(ChildPipes, WritingToAChildThatIsGoneFails) {
    // true exits without reading, so after the wait the input pipe has no reader left.
    auto child = ChildProcess::start({.arguments = {"true"}, .input = Stream::pipe()});
    ASSERT_TRUE(child) << child.error();
    EXPECT_TRUE(child->wait().succeeded());
    EXPECT_FALSE(child->writeLine("anyone there?", 10s));
}

TEST(ChildEnd, ARunningChildIsEndedAndReapedWithItsObject) {
    pid_t pid = 0;
    {
        auto child = ChildProcess::start({.arguments = {"sleep", "60"}});
        ASSERT_TRUE(child) << child.error();
        pid = child->pid();
        // A running child's CPU time can be read; after reaping, it cannot.
        EXPECT_TRUE(cpuMilliseconds(pid).has_value());
    }
    // Reaped, not a zombie: the number names no process any more.
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
    EXPECT_EQ(cpuMilliseconds(pid), std::nullopt);
}

TEST(ChildEnd, ARunPastItsLimitIsKilled) {
    // The 100 ms limit ends the 60-second sleep with SIGKILL.
    const auto done = run({.arguments = {"sleep", "60"}}, 100ms);
    EXPECT_EQ(done.status.signal, SIGKILL);
}

TEST(ChildEnd, ExitCodesComeThrough) {
    EXPECT_EQ(run({.arguments = shell("exit 3")}).status.code, 3);
    // fork runs the lambda in a child, and its return value becomes the exit code.
    auto forked = ChildProcess::fork([] { return 7; });
    ASSERT_TRUE(forked) << forked.error();
    EXPECT_EQ(forked->wait().code, 7);
}

TEST(ChildEnd, AProgramThatCannotStartIsReported) {
    EXPECT_FALSE(ChildProcess::start({.arguments = {"/nonexistent/program"}}));
    // An empty argument list also fails to start.
    EXPECT_FALSE(ChildProcess::start({}));
    const auto done = run({.arguments = {"no-such-program-on-the-path"}});
    // run reports a program not found on the path as exit code 127, with its name on standard
    // error, rather than as a start failure.
    EXPECT_EQ(done.status.code, 127);
    EXPECT_NE(done.standardError.find("no-such-program-on-the-path"), std::string::npos);
}

} // namespace
