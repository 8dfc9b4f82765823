#pragma once

#include "platform/media/Asset.h"
#include "zelutils/Export.h"

#include <cstdint>
#include <vector>

namespace zel {

// The most slices one call makes: a day of one-second slices. A duration
// that asks for more is a file's claim, not a video anyone slices, and the
// ranges of a claimed 136 years would not fit in memory.
inline constexpr std::int64_t maximumTimeSliceCount = 86'400;

// Cuts the asset's timeline into slices of `seconds` on whole seconds: a
// 12 s asset in slices of 5 gives 0-5, 5-10 and 10-12. A last piece of 1 s or
// less is dropped.
//
// Lengths are rounded down to whole seconds, the slice length before cutting
// and the last piece too, so that no slice reaches past the asset's end: a
// 3 s asset in slices of 1.5 gives 0-1, 1-2 and 2-3, and a 7.6 s asset in
// slices of 5 gives 0-5 and 5-7.
//
// Empty for a slice shorter than 1 s, a length or duration that is not
// finite, an asset of unknown or negative duration, or one that would need
// more than maximumTimeSliceCount slices.
ZEL_API std::vector<media::MediaTimeRange> getTimeSlices(const media::Asset& asset, double seconds);

} // namespace zel
