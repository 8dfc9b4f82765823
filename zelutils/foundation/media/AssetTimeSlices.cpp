#include "zelutils/foundation/media/AssetTimeSlices.h"

#include <cmath>
#include <cstdint>

namespace zel {

std::vector<media::MediaTimeRange> getTimeSlices(const media::Asset& asset, double seconds) {
    const double duration = asset.duration().seconds();
    // Beyond these bounds the conversions to whole numbers below would be undefined.
    constexpr double longestDuration = 1e15;
    if (!std::isfinite(duration) || !std::isfinite(seconds) || seconds < 1 || duration > longestDuration)
        return {};
    const double remainder = std::fmod(duration, seconds);
    const double whole = duration - remainder;
    const auto count = static_cast<std::int64_t>(whole) / static_cast<std::int64_t>(seconds);

    std::vector<media::MediaTimeRange> slices;
    auto start = media::MediaTime::zero();
    const auto length = media::MediaTime::fromSeconds(seconds, 1);
    for (std::int64_t index = 0; index < count; ++index) {
        slices.push_back({start, length});
        start = start + length;
    }
    if (remainder > 1)
        slices.push_back({start, media::MediaTime::fromSeconds(remainder, 1)});
    return slices;
}

} // namespace zel
