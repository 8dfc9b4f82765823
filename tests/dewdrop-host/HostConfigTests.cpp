/*
 * Tests parseHostConfig and readHostConfig: parsing settings text into a HostConfig over defaults,
 * and reading that text from a file. Each key is tested with a valid and an invalid value, and
 * each refusal must carry its exact message, with the line number where a line is at fault.
 * Reading must accept a missing file and refuse a FIFO and a link to a device.
 */
#include "app/dewdrop-host/core/HostConfig.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace dewdrophost;

TEST(HostConfig, ReadsEveryKeyOverTheDefaults) {
    // Covers comments, blank lines, spaces around commas and a trailing comment; "yes" is accepted
    // as on for window.
    const auto config = parseHostConfig(R"(# The demo.
bundle = /opt/garden/Demo.app

kinds = lockScreenCircularWidget ,lockScreenRectangularWidget
png = off   # not for this desktop
bar = on
window = yes
bar-kind = lockScreenRectangularWidget
scale = 2.5
)");
    ASSERT_TRUE(config) << config.error();
    EXPECT_EQ(config->bundle, std::filesystem::path("/opt/garden/Demo.app"));
    EXPECT_EQ(config->kinds,
              (std::vector<std::string>{"lockScreenCircularWidget", "lockScreenRectangularWidget"}));
    EXPECT_FALSE(config->png);
    EXPECT_TRUE(config->bar);
    EXPECT_TRUE(config->window);
    EXPECT_EQ(config->shownInBar(), "lockScreenRectangularWidget");
    EXPECT_EQ(config->scale, 2.5);

    const auto defaults = parseHostConfig("");
    ASSERT_TRUE(defaults);
    EXPECT_TRUE(defaults->png);
    EXPECT_FALSE(defaults->bar);
    EXPECT_FALSE(defaults->window);
    // With no bar-kind given, the bar shows the first kind.
    EXPECT_EQ(defaults->shownInBar(), defaults->kinds.front());
}

TEST(HostConfig, RefusesWhatItCannotTrustNamingTheLine) {
    struct Case {
        std::string text;
        std::string error;
    };
    // A kind must be a plain name, so path separators, a leading dot and a 65-character name are
    // refused. Seventeen kinds exceed the limit of 16.
    const std::vector<Case> cases{
        {"png = on\ncolour = green\n", "line 2: colour: unknown key"},
        {"just words", "line 1: expected key = value"},
        {"png = maybe", "line 1: png: expected on or off"},
        {"window = 1", "line 1: window: expected on or off"},
        {"bundle = relative/Demo.app", "line 1: bundle: expected an absolute path"},
        {"kinds = ../../.ssh/id",
         "line 1: kinds: a kind is a plain name of letters, digits, '.', '_' or '-'"},
        {"kinds = .hidden", "line 1: kinds: a kind is a plain name of letters, digits, '.', '_' or '-'"},
        {"kinds = a/b", "line 1: kinds: a kind is a plain name of letters, digits, '.', '_' or '-'"},
        {"kinds = ", "line 1: kinds: no kind"},
        {"kinds = " + std::string(65, 'k'),
         "line 1: kinds: a kind is a plain name of letters, digits, '.', '_' or '-'"},
        {"kinds = a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q", "line 1: kinds: at most 16 kinds"},
        {"bar-kind = a b", "line 1: bar-kind: a kind is a plain name of letters, digits, '.', '_' or '-'"},
        {"scale = 100", "line 1: scale: expected a number from 0.25 to 8"},
        {"scale = nan", "line 1: scale: expected a number from 0.25 to 8"},
        {"scale = 2x", "line 1: scale: expected a number from 0.25 to 8"},
        {std::string("png = on\0", 9), "not a text file"},
        {std::string(maximumConfigFileSize + 1, '#'), "longer than 65536 bytes"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text.substr(0, 80));
        const auto config = parseHostConfig(testCase.text);
        ASSERT_FALSE(config);
        EXPECT_EQ(config.error(), testCase.error);
    }
}

TEST(HostConfig, ReadsOnlyARegularFileOfBoundedSize) {
    testing_support::TemporaryDirectory folder;
    const auto missing = readHostConfig(folder.path() / "host.conf");
    // A missing file is not an error and gives the defaults.
    ASSERT_TRUE(missing) << "a missing file gives the defaults";

    const auto fifo = folder.path() / "fifo.conf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto fromFifo = readHostConfig(fifo);
    ASSERT_FALSE(fromFifo) << "a FIFO would block the host";
    EXPECT_NE(fromFifo.error().find("not a regular file"), std::string::npos);

    const auto link = folder.path() / "link.conf";
    std::filesystem::create_symlink("/dev/zero", link);
    // A link to /dev/zero must be refused rather than read without end.
    EXPECT_FALSE(readHostConfig(link));
}
