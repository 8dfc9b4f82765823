#include "platform/foundation/logging/Log.h"
#include "platform/foundation/time/Calendar.h"
#include "testing/MappedFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace foundation;
using namespace std::chrono;

namespace {

bool isMapped(const std::string& maps, const char* library) {
    return maps.find(library) != std::string::npos;
}

const char* const calendarLibraries[] = {"libicuuc", "libicui18n", "libicudata", "libfoundation_engine_icu"};

// The device's calendar computes with the C library alone; ICU is mapped only
// once a calendar in a fixed zone calculates. One test, in this order, since
// a library once mapped stays mapped for the process.
TEST(FoundationLoading, IcuIsMappedOnlyOnceACalendarInAFixedZoneCalculates) {
    const auto before = testing_support::mappedFiles();
    ASSERT_TRUE(isMapped(before, "libplatform_foundation")) << "the foundation is loaded";
    for (const char* library : calendarLibraries)
        EXPECT_FALSE(isMapped(before, library)) << library << " is mapped before any calendar calculation";

    const Date noon = sys_days(year(2026) / 6 / 10) + hours(12);
    const auto device = Calendar::autoupdatingCurrent();
    const Date today = device.startOfDay(noon);
    EXPECT_LE(today, noon);
    EXPECT_GT(device.addingDays(1, today), noon);

    const auto afterDeviceCalendar = testing_support::mappedFiles();
    for (const char* library : calendarLibraries)
        EXPECT_FALSE(isMapped(afterDeviceCalendar, library))
            << library << " is mapped after a calculation of the device's calendar";

    EXPECT_EQ(Calendar::inTimeZone("UTC").startOfDay(noon), sys_days(year(2026) / 6 / 10));

    const auto afterFixedZone = testing_support::mappedFiles();
    for (const char* library : calendarLibraries)
        EXPECT_TRUE(isMapped(afterFixedZone, library))
            << library << " is not mapped after a calculation in a fixed zone";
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
