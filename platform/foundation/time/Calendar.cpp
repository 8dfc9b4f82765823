#include "platform/foundation/time/Calendar.h"

#include "platform/foundation/time/LocalTimeCalendar.h"
#include "platform/foundation/time/icu/EngineInterface.h"

#include <vector>

namespace foundation {

namespace {

// ICU's calendar lives in an engine beside this library, opened by the first
// calculation in a fixed zone (or the first look-up of a zone's name): ICU is
// among the heaviest libraries to map and relocate, and the device's own zone
// needs only the C library. None when the engine cannot be used (the reason
// is logged once).
const PlatformCalendarBackend* calendarEngine() {
    static const int anchor = 0;
    static const Engine<PlatformCalendarBackend> engine(&anchor, calendarEngineName, calendarEngineVersion);
    return engine.interface().value_or(nullptr);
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
