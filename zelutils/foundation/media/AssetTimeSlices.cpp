/*
 * Cuts an asset's duration into consecutive whole-second ranges that start at zero, and gives
 * nothing for inputs that the integer conversions cannot handle or that would need more than
 * maximumTimeSliceCount slices.
 */
#include "zelutils/foundation/media/AssetTimeSlices.h"

#include <cmath>

namespace zel {

std::vector<media::MediaTimeRange> getTimeSlices(const media::Asset& asset, double seconds) {
    const double duration = asset.duration().seconds();
    // Beyond these bounds the conversions to whole numbers below would be undefined.
    constexpr double longestDuration = 1e15;
    if (!std::isfinite(duration) || !std::isfinite(seconds) || seconds < 1 || duration < 0 ||
        duration > longestDuration)
        return {};
    const auto length = static_cast<std::int64_t>(seconds);
    // For a 12 s asset in slices of 5: length is 5, remainder is fmod(12, 5) = 2, and count is (12
    // - 2) / 5 = 2, so two full slices are made plus a 2 s tail.
    const double remainder = std::fmod(duration, static_cast<double>(length));
    const auto count = static_cast<std::int64_t>(duration - remainder) / length;
    // The tail counts toward the limit only when it is kept, that is when it is longer than 1 s.
    if (count + (remainder > 1 ? 1 : 0) > maximumTimeSliceCount)
        return {};

    std::vector<media::MediaTimeRange> slices;
    slices.reserve(static_cast<std::size_t>(count) + 1);
    auto start = media::MediaTime::zero();
    const auto sliceLength = media::MediaTime::make(length, 1);
    for (std::int64_t index = 0; index < count; ++index) {
        slices.push_back({start, sliceLength});
        start = start + sliceLength;
    }
    if (remainder > 1)
        slices.push_back({start, media::MediaTime::make(static_cast<std::int64_t>(remainder), 1)});
    return slices;
}

} // namespace zel
