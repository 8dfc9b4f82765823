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
    explicit DatePatternSetting(std::string initial)
        : m_value(std::move(initial)) {}

    std::string get() const;
    void set(std::string value);

    operator std::string() const { return get(); }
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
ZEL_API extern DatePatternSetting dateWithClock;            // "MMM dd, yyyy HH:mm:ss"
ZEL_API extern DatePatternSetting dateWithoutClock;         // "MMM dd, yyyy"
ZEL_API extern DatePatternSetting dateWithClockAndTimeZone; // "yyyy-MM-dd'T'HH:mm:ss.SSSZ"
ZEL_API extern DatePatternSetting dateWithYearMonthDay;     // "YYYY-MM-dd"
ZEL_API extern DatePatternSetting fullDate;                 // "yyyy-MM-dd HH:mm:ss"
} // namespace DateFormat

} // namespace zel
