#pragma once

#include "platform/foundation/Export.h"

#include <compare>
#include <cstdint>

namespace media {

// A rational time: `value` units of 1/`timescale` seconds. An invalid time
// (timescale 0) stands for a time that could not be had, such as the duration
// of an unreadable file.
struct PLATFORM_API MediaTime {
    // The count of units.
    std::int64_t value = 0;
    // Units per second; 0 for an invalid time.
    std::int32_t timescale = 0;

    // `value` units of 1/`timescale` seconds.
    static MediaTime make(std::int64_t value, std::int32_t timescale) { return {value, timescale}; }
    // The nearest time on `preferredTimescale` (halves round away from zero);
    // invalid for a time that is not finite or does not fit.
    static MediaTime fromSeconds(double seconds, std::int32_t preferredTimescale);
    // Time 0.
    static MediaTime zero() { return {0, 1}; }
    // A time that could not be had.
    static MediaTime invalid() { return {}; }

    // Whether the timescale is positive.
    bool isValid() const { return timescale > 0; }
    // NaN for an invalid time.
    double seconds() const;
};

// Exact, on the least common timescale where it fits; invalid when either is.
PLATFORM_API MediaTime operator+(MediaTime a, MediaTime b);
// The difference, exactly as the sum.
PLATFORM_API MediaTime operator-(MediaTime a, MediaTime b);
// Compares the times they stand for (1/2 equals 2/4); invalid times sort first.
PLATFORM_API std::strong_ordering operator<=>(MediaTime a, MediaTime b);
// The same time, whatever the timescales.
inline bool operator==(MediaTime a, MediaTime b) {
    return (a <=> b) == 0;
}

// A start and a duration.
struct PLATFORM_API MediaTimeRange {
    // Where the range starts.
    MediaTime start;
    // How long it lasts.
    MediaTime duration;

    // The range from `start` to `end`.
    static MediaTimeRange fromStartToEnd(MediaTime start, MediaTime end) { return {start, end - start}; }
    // Where the range ends.
    MediaTime end() const { return start + duration; }
    // Both times valid and the duration not negative.
    bool isValid() const;

    // Same start and duration, as stored (not as the times they stand for).
    bool operator==(const MediaTimeRange&) const = default;
};

} // namespace media
