/*
 * Each pattern setting guards its text with its own mutex; the five below take their starting
 * patterns during static initialisation.
 */
#include "zelutils/foundation/date/DateFormat.h"

namespace zel {

std::string DatePatternSetting::get() const {
    // The lock is held while the text is copied into the return value, so no concurrent set() can
    // change it halfway.
    std::lock_guard lock(m_mutex);
    return m_value;
}

void DatePatternSetting::set(std::string value) {
    std::lock_guard lock(m_mutex);
    m_value = std::move(value);
}

DatePatternSetting DateFormat::dateWithClock("MMM dd, yyyy HH:mm:ss");
DatePatternSetting DateFormat::dateWithoutClock("MMM dd, yyyy");
DatePatternSetting DateFormat::dateWithClockAndTimeZone("yyyy-MM-dd'T'HH:mm:ss.SSSZ");
DatePatternSetting DateFormat::dateWithYearMonthDay("YYYY-MM-dd");
DatePatternSetting DateFormat::fullDate("yyyy-MM-dd HH:mm:ss");

} // namespace zel
