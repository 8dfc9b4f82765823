#pragma once

#include "zelutils/Export.h"

#include <mutex>
#include <string>

namespace zel {

// One process-wide date pattern that any caller may read or replace.
//
//     zel::toString(date, zel::DateFormat::dateWithoutClock);
//     zel::DateFormat::fullDate = "dd.MM.yyyy HH:mm";
class ZEL_API DatePatternSetting {
public:
    // A setting that starts as `initial`.
    explicit DatePatternSetting(std::string initial)
        : m_value(std::move(initial)) {}

    // The current pattern; safe from any thread.
    std::string get() const;
    // Replaces the pattern for every later reader; safe from any thread.
    void set(std::string value);

    // The current pattern, where a string is expected.
    operator std::string() const { return get(); }
    // Replaces the pattern, as set().
    DatePatternSetting& operator=(std::string value) {
        set(std::move(value));
        return *this;
    }

    DatePatternSetting(const DatePatternSetting&) = delete;
    DatePatternSetting& operator=(const DatePatternSetting&) = delete;

private:
    // Reads and writes may come from any thread; each copies the whole text.
    mutable std::mutex m_mutex;
    std::string m_value;
};

// The named Unicode (UTS #35) date patterns. `dateWithYearMonthDay` uses the
// week-based year "YYYY" on purpose.
namespace DateFormat {
// Month, day, year and time: "MMM dd, yyyy HH:mm:ss".
ZEL_API extern DatePatternSetting dateWithClock; // "MMM dd, yyyy HH:mm:ss"
// Month, day and year: "MMM dd, yyyy".
ZEL_API extern DatePatternSetting dateWithoutClock; // "MMM dd, yyyy"
// ISO 8601 with milliseconds and zone: "yyyy-MM-dd'T'HH:mm:ss.SSSZ".
ZEL_API extern DatePatternSetting dateWithClockAndTimeZone; // "yyyy-MM-dd'T'HH:mm:ss.SSSZ"
// Week-based year, month and day: "YYYY-MM-dd".
ZEL_API extern DatePatternSetting dateWithYearMonthDay; // "YYYY-MM-dd"
// Date and time, numeric: "yyyy-MM-dd HH:mm:ss".
ZEL_API extern DatePatternSetting fullDate; // "yyyy-MM-dd HH:mm:ss"
} // namespace DateFormat

} // namespace zel
