#pragma once

#include "zelutils/Export.h"
#include "zelutils/foundation/date/DateComponents.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace zel {

// These operations run in the library's ICU engine (libzelutils_engine_icu.so,
// beside the library). Without it (the process logs why, once): both string
// functions answer none.

// Tells a duration in calendar units, on ICU's measure formats.
//
//     auto timer = DateComponentsFormatter::create();
//     timer->setAllowedUnits(CalendarUnit::minute | CalendarUnit::second);
//     timer->setUnitsStyle(DateComponentsFormatter::UnitsStyle::positional);
//     timer->setZeroFormattingBehavior(DateComponentsFormatter::ZeroFormattingBehavior::pad);
//     timer->string(std::chrono::seconds(3725)); // "62:05"
class ZEL_API DateComponentsFormatter {
public:
    // How the units are written.
    enum class UnitsStyle {
        positional,  // "1:05", fields separated by colons
        abbreviated, // short unit symbols: "2 wks"
        full,        // "2 weeks"
    };
    // What happens to fields that are zero.
    enum class ZeroFormattingBehavior {
        // Positional: leading zero fields dropped, the first field unpadded.
        // Otherwise: zero units left out.
        standard,
        // Every field padded with leading zeros; zero units kept.
        pad,
    };

    // Positional, every unit, no limit, standard zeros, current locale.
    static std::shared_ptr<DateComponentsFormatter> create() {
        return std::shared_ptr<DateComponentsFormatter>(new DateComponentsFormatter());
    }

    // How the units are written.
    UnitsStyle unitsStyle() const { return m_unitsStyle; }
    // Changes how the units are written.
    void setUnitsStyle(UnitsStyle style) { m_unitsStyle = style; }
    // Empty: every unit the components hold.
    CalendarUnits allowedUnits() const { return m_allowedUnits; }
    // Restricts the units the duration is told in.
    void setAllowedUnits(CalendarUnits units) { m_allowedUnits = units; }
    // 0: no limit.
    int maximumUnitCount() const { return m_maximumUnitCount; }
    // At most this many units, the largest first.
    void setMaximumUnitCount(int count) { m_maximumUnitCount = count; }
    // What happens to fields that are zero.
    ZeroFormattingBehavior zeroFormattingBehavior() const { return m_zeroFormattingBehavior; }
    // Changes what happens to fields that are zero.
    void setZeroFormattingBehavior(ZeroFormattingBehavior behavior) { m_zeroFormattingBehavior = behavior; }
    // The locale of the unit names; none for the current locale.
    const std::optional<std::string>& locale() const { return m_locale; }
    // Changes the locale of the unit names.
    void setLocale(std::optional<std::string> identifier) { m_locale = std::move(identifier); }

    // None when no allowed unit is present in the components.
    std::optional<std::string> string(const DateComponents& components) const;
    // The interval split into the allowed units (by default year, month,
    // day, hour, minute, second) on the Gregorian calendar in GMT; what a
    // missing larger unit would hold rolls into the next smaller one.
    std::optional<std::string> string(std::chrono::seconds interval) const;

protected:
    DateComponentsFormatter() = default;

private:
    UnitsStyle m_unitsStyle = UnitsStyle::positional;
    CalendarUnits m_allowedUnits;
    int m_maximumUnitCount = 0;
    ZeroFormattingBehavior m_zeroFormattingBehavior = ZeroFormattingBehavior::standard;
    std::optional<std::string> m_locale;
};

} // namespace zel
