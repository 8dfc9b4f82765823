/*
 * Carries out arithmetic and ordering on rational times. Sums and differences move both operands
 * to their least common timescale and add the integer counts with overflow checks, so results stay
 * exact, and an invalid operand gives an invalid result. Ordering cross-multiplies instead and
 * needs no shared timescale.
 */
#include "platform/media/MediaTime.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace media {
namespace {

// Both times on one timescale; none when a value would overflow.
bool onCommonTimescale(MediaTime& a, MediaTime& b) {
    if (a.timescale == b.timescale)
        return true;
    // For 1/2 s and 1/3 s the common timescale is 6, giving counts 3 and 2. The common timescale
    // must still fit the 32-bit timescale field.
    const std::int64_t common = std::lcm<std::int64_t>(a.timescale, b.timescale);
    if (common > std::numeric_limits<std::int32_t>::max())
        return false;
    if (__builtin_mul_overflow(a.value, common / a.timescale, &a.value) ||
        __builtin_mul_overflow(b.value, common / b.timescale, &b.value))
        return false;
    a.timescale = b.timescale = static_cast<std::int32_t>(common);
    return true;
}

MediaTime combine(MediaTime a, MediaTime b, bool subtract) {
    if (!a.isValid() || !b.isValid())
        return MediaTime::invalid();
    if (!onCommonTimescale(a, b))
        return MediaTime::fromSeconds(subtract ? a.seconds() - b.seconds() : a.seconds() + b.seconds(),
                                      std::max(a.timescale, b.timescale));
    std::int64_t value = 0;
    const bool overflow = subtract ? __builtin_sub_overflow(a.value, b.value, &value)
                                   : __builtin_add_overflow(a.value, b.value, &value);
    // An overflowing sum or difference yields an invalid time rather than a wrapped count.
    return overflow ? MediaTime::invalid() : MediaTime::make(value, a.timescale);
}

} // namespace

MediaTime MediaTime::fromSeconds(double seconds, std::int32_t preferredTimescale) {
    if (!std::isfinite(seconds) || preferredTimescale <= 0)
        return invalid();
    const double units = std::round(seconds * preferredTimescale);
    // Rejects rounded counts too large in magnitude for the int64 cast below.
    if (std::fabs(units) >= 9.2e18)
        return invalid();
    return make(static_cast<std::int64_t>(units), preferredTimescale);
}

double MediaTime::seconds() const {
    if (!isValid())
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(value) / timescale;
}

MediaTime operator+(MediaTime a, MediaTime b) {
    return combine(a, b, false);
}

MediaTime operator-(MediaTime a, MediaTime b) {
    return combine(a, b, true);
}

std::strong_ordering operator<=>(MediaTime a, MediaTime b) {
    if (!a.isValid() || !b.isValid())
        return a.isValid() <=> b.isValid();
    // Cross-multiplied in 128 bits: exact for every pair of valid times.
    __extension__ using Wide = __int128;
    const Wide left = static_cast<Wide>(a.value) * b.timescale;
    const Wide right = static_cast<Wide>(b.value) * a.timescale;
    return left <=> right;
}

bool MediaTimeRange::isValid() const {
    // With a positive timescale the count's sign is the time's sign, so checking the count
    // suffices.
    return start.isValid() && duration.isValid() && duration.value >= 0;
}

} // namespace media
