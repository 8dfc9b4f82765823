#include "platform/foundation/Calendar.h"
#include "platform/foundation/Log.h"
#include "testing/MappedFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace foundation;
using namespace std::chrono;

namespace {

bool isMapped(const std::string& maps, const char* library) {
    return maps.find(library) != std::string::npos;
}

const char* const calendarLibraries[] = {"libicuuc", "libicui18n", "libfoundation_calendar_icu"};

TEST(FoundationLoading, IcuIsMappedOnlyOnceACalendarCalculates) {
    const auto before = testing_support::mappedFiles();
    ASSERT_TRUE(isMapped(before, "libplatform_foundation")) << "the foundation is loaded";
    for (const char* library : calendarLibraries)
        EXPECT_FALSE(isMapped(before, library)) << library << " is mapped before any calendar calculation";

    const Date noon = sys_days(year(2026) / 6 / 10) + hours(12);
    EXPECT_EQ(Calendar::inTimeZone("UTC").startOfDay(noon), sys_days(year(2026) / 6 / 10));

    const auto after = testing_support::mappedFiles();
    for (const char* library : calendarLibraries)
        EXPECT_TRUE(isMapped(after, library)) << library << " is not mapped after a calendar calculation";
}

// Where no journal runs (most machines that build this) the journal's client
// library is never mapped; where one runs, the first entry maps it.
TEST(FoundationLoading, JournalLibraryIsMappedOnlyWhenAnEntryGoesToAJournal) {
    EXPECT_FALSE(isMapped(testing_support::mappedFiles(), "libsystemd"))
        << "libsystemd is mapped before any log entry";

    Logger("com.example.loading", "Test").log(LogType::defaultType, "%{public}@", {"one entry"});

    struct stat socket {};
    const bool journalRuns = stat("/run/systemd/journal/socket", &socket) == 0 && S_ISSOCK(socket.st_mode);
    EXPECT_EQ(isMapped(testing_support::mappedFiles(), "libsystemd"), journalRuns);
}

} // namespace
