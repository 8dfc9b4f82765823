#pragma once

#include "platform/foundation/time/Clock.h"
#include "zelutils/Export.h"

#include <memory>
#include <optional>
#include <string>

namespace zel {

// These operations run in the library's ICU engine (libzelutils_engine_icu.so,
// beside the library). Without it (the process logs why, once): setTimeZone
// refuses every zone, string answers an empty text and date none.

// Writes and reads dates with a Unicode (UTS #35) pattern, on ICU.
//
//     auto formatter = DateFormatter::create();
//     formatter->setDateFormat("yyyy-MM-dd");
//     formatter->setTimeZone("GMT");
//     formatter->string(date);            // "2024-12-31"
//     formatter->date("2024-12-31");      // midnight GMT
//
// Without a locale it follows the user's current locale, and without a zone
// the device's zone, both read at each call.
class ZEL_API DateFormatter {
public:
    // A formatter with an empty pattern, the current locale and the device's zone.
    static std::shared_ptr<DateFormatter> create() {
        return std::shared_ptr<DateFormatter>(new DateFormatter());
    }

    // The UTS #35 pattern.
    const std::string& dateFormat() const { return m_dateFormat; }
    // Replaces the pattern.
    void setDateFormat(std::string pattern) { m_dateFormat = std::move(pattern); }

    // An ICU locale identifier ("de", "en_US"); none for the current locale.
    const std::optional<std::string>& locale() const { return m_locale; }
    // Changes the locale of month and day names.
    void setLocale(std::optional<std::string> identifier) { m_locale = std::move(identifier); }

    // An IANA zone identifier ("GMT", "Europe/Vienna"); none for the device's zone.
    const std::optional<std::string>& timeZone() const { return m_timeZone; }
    // Keeps the zone unchanged and returns false when ICU does not know it.
    bool setTimeZone(const std::string& identifier);

    // The date written with the pattern, in the formatter's zone.
    std::string string(foundation::Date date) const;
    // The date the whole text denotes, or none when it does not fit the pattern.
    std::optional<foundation::Date> date(const std::string& text) const;

protected:
    DateFormatter() = default;

private:
    std::string m_dateFormat;
    std::optional<std::string> m_locale;
    std::optional<std::string> m_timeZone;
};

} // namespace zel
