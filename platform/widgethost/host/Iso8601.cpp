/*
 * Converts between dates and ISO 8601 text. iso8601 formats a date in the process's local zone
 * with a signed hours:minutes offset. parseIso8601 reads fixed-position fields, an optional
 * fraction and a Z or offset, refuses trailing text, and checks field ranges only once the whole
 * shape has matched.
 */
#include "platform/widgethost/host/Iso8601.h"

#include "platform/foundation/time/LocalZone.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <fmt/format.h>

namespace widgethost {

std::string iso8601(foundation::Date date) {
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(date));
    // The zone is updated on every call before localtime_r reads it.
    foundation::updateLocalZone();
    std::tm local{};
    localtime_r(&seconds, &local);
    const long offset = local.tm_gmtoff;
    // The offset's magnitude is split into hours and minutes, and its sign is printed separately;
    // -19800 seconds gives 330 minutes, printed as "-05:30".
    const long offsetMinutes = (offset < 0 ? -offset : offset) / 60;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                       offset < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
}

namespace {

// Reads exactly `digits` decimal digits at `position`.
std::optional<int> number(std::string_view text, std::size_t position, std::size_t digits) {
    if (position + digits > text.size())
        return std::nullopt;
    int value = 0;
    const char* first = text.data() + position;
    auto [end, error] = std::from_chars(first, first + digits, value);
    if (error != std::errc{} || end != first + digits)
        return std::nullopt;
    return value;
}

bool separatorAt(std::string_view text, std::size_t position, char separator) {
    return position < text.size() && text[position] == separator;
}

} // namespace

std::optional<foundation::Date> parseIso8601(std::string_view text) {
    // Fields sit at fixed offsets: in "2025-03-30T14:05:09" the year is at 0, month 5, day 8, hour
    // 11, minute 14 and second 17.
    auto year = number(text, 0, 4), month = number(text, 5, 2), day = number(text, 8, 2);
    auto hour = number(text, 11, 2), minute = number(text, 14, 2), second = number(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || !separatorAt(text, 4, '-') ||
        !separatorAt(text, 7, '-') || !separatorAt(text, 10, 'T') || !separatorAt(text, 13, ':') ||
        !separatorAt(text, 16, ':'))
        return std::nullopt;
    std::size_t position = 19;
    std::chrono::nanoseconds fraction{0};
    if (separatorAt(text, position, '.')) {
        // Each digit adds its value times a place scale that starts at 100 ms, so ".25" adds
        // 200000000 ns and then 50000000 ns. Digits past the ninth get scale zero and add nothing.
        long long scale = 100'000'000;
        ++position;
        const std::size_t start = position;
        while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
            fraction += std::chrono::nanoseconds((text[position] - '0') * scale);
            scale /= 10;
            ++position;
        }
        if (position == start)
            return std::nullopt;
    }
    std::chrono::minutes offset{0};
    if (separatorAt(text, position, 'Z')) {
        ++position;
    } else if (separatorAt(text, position, '+') || separatorAt(text, position, '-')) {
        const int sign = text[position] == '-' ? -1 : 1;
        // An offset is exactly "+HH:MM" or "-HH:MM"; "-05:30" gives -330 minutes.
        auto hours = number(text, position + 1, 2), minutes = number(text, position + 4, 2);
        if (!hours || !minutes || !separatorAt(text, position + 3, ':') || *hours > 23 || *minutes > 59)
            return std::nullopt;
        offset = std::chrono::minutes(sign * (*hours * 60 + *minutes));
        position += 6;
    } else {
        return std::nullopt;
    }
    if (position != text.size())
        return std::nullopt;

    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // year_month_day::ok rejects dates like February 30; a second of 60 is allowed.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 60)
        return std::nullopt;
    const auto local = std::chrono::sys_days(date) + std::chrono::hours(*hour) +
                       std::chrono::minutes(*minute) + std::chrono::seconds(*second);
    // The fields are wall-clock time in the offset's zone, so subtracting the offset gives UTC:
    // "12:00:00+02:00" becomes 10:00 UTC.
    return std::chrono::time_point_cast<foundation::Date::duration>(local - offset + fraction);
}

} // namespace widgethost
