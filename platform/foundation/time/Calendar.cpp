#include "platform/foundation/time/Calendar.h"

#include "platform/foundation/modules/Module.h"
#include "platform/foundation/time/LocalTimeCalendar.h"
#include "platform/foundation/time/icu/CalendarInterface.h"

#include <vector>

namespace foundation {

namespace {

// ICU's calendar lives in a module beside this library, opened by the first
// calculation in a fixed zone (or the first look-up of a zone's name): ICU is
// among the heaviest libraries to map and relocate, and the device's own zone
// needs only the C library.
// None when the module is missing or of another interface version.
const PlatformCalendarBackend* loadCalendarEngine() {
    static const int anchor = 0;
    auto module = Module::openBeside(&anchor, PLATFORM_CALENDAR_BACKEND_FILE);
    if (!module)
        return nullptr;
    auto entry = module->symbol<const PlatformCalendarBackend*()>(PLATFORM_CALENDAR_BACKEND_SYMBOL);
    if (!entry)
        return nullptr;
    const PlatformCalendarBackend* backend = (*entry)();
    if (!backend || backend->version != PLATFORM_CALENDAR_BACKEND_VERSION)
        return nullptr;
    // Calendars on any thread, even while the process ends, may still call into it.
    std::move(*module).keepForProcess();
    return backend;
}

const PlatformCalendarBackend* calendarEngine() {
    static const PlatformCalendarBackend* const engine = loadCalendarEngine();
    return engine;
}

const char* zoneArgument(const std::optional<std::string>& fixed) {
    return fixed ? fixed->c_str() : nullptr;
}

double millisecondsOf(Date date) {
    return std::chrono::duration_cast<std::chrono::duration<double, std::milli>>(date.time_since_epoch())
        .count();
}

Date toDate(double millis) {
    return Date(
        std::chrono::duration_cast<Date::duration>(std::chrono::duration<double, std::milli>(millis)));
}

} // namespace

Calendar Calendar::autoupdatingCurrent() {
    return Calendar(std::nullopt);
}

Calendar Calendar::inTimeZone(std::string zoneId) {
    return Calendar(std::move(zoneId));
}

Date Calendar::startOfDay(Date date) const {
    if (!m_fixedZone)
        return LocalTimeCalendar::startOfDay(date).value_or(date);
    const auto* engine = calendarEngine();
    double midnight = 0;
    if (!engine || engine->startOfDay(zoneArgument(m_fixedZone), millisecondsOf(date), &midnight) != 0)
        return date;
    return toDate(midnight);
}

std::optional<Date> Calendar::addingDays(int days, Date date) const {
    if (!m_fixedZone)
        return LocalTimeCalendar::addingDays(days, date);
    const auto* engine = calendarEngine();
    double moved = 0;
    if (!engine || engine->addingDays(zoneArgument(m_fixedZone), days, millisecondsOf(date), &moved) != 0)
        return std::nullopt;
    return toDate(moved);
}

std::string Calendar::timeZoneId() const {
    const auto* engine = calendarEngine();
    if (!engine)
        return m_fixedZone.value_or("");
    std::vector<char> buffer(64);
    const int length =
        engine->timeZoneId(zoneArgument(m_fixedZone), buffer.data(), static_cast<int>(buffer.size()));
    if (length >= static_cast<int>(buffer.size())) {
        buffer.resize(static_cast<std::size_t>(length) + 1);
        engine->timeZoneId(zoneArgument(m_fixedZone), buffer.data(), static_cast<int>(buffer.size()));
    }
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

} // namespace foundation
