#pragma once

#include "platform/foundation/Export.h"

#include <compare>
#include <cstdint>

namespace media {

// A rational time: `value` units of 1/`timescale` seconds. An invalid time
// (timescale 0) stands for a time that could not be had, such as the duration
// of an unreadable file.
struct PLATFORM_API MediaTime {
    std::int64_t value = 0;
    std::int32_t timescale = 0;

    static MediaTime make(std::int64_t value, std::int32_t timescale) { return {value, timescale}; }
    // The nearest time on `preferredTimescale` (halves round away from zero);
    // invalid for a time that is not finite or does not fit.
    static MediaTime fromSeconds(double seconds, std::int32_t preferredTimescale);
    static MediaTime zero() { return {0, 1}; }
    static MediaTime invalid() { return {}; }

    bool isValid() const { return timescale > 0; }
    // NaN for an invalid time.
    double seconds() const;
};

// Exact, on the least common timescale where it fits; invalid when either is.
PLATFORM_API MediaTime operator+(MediaTime a, MediaTime b);
PLATFORM_API MediaTime operator-(MediaTime a, MediaTime b);
// Compares the times they stand for (1/2 equals 2/4); invalid times sort first.
PLATFORM_API std::strong_ordering operator<=>(MediaTime a, MediaTime b);
inline bool operator==(MediaTime a, MediaTime b) {
    return (a <=> b) == 0;
}

// A start and a duration.
struct PLATFORM_API MediaTimeRange {
    MediaTime start;
    MediaTime duration;

    static MediaTimeRange fromStartToEnd(MediaTime start, MediaTime end) { return {start, end - start}; }
    MediaTime end() const { return start + duration; }
    // Both times valid and the duration not negative.
    bool isValid() const;

    bool operator==(const MediaTimeRange&) const = default;
};

} // namespace media
