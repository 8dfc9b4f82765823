#pragma once

#include "platform/media/Asset.h"
#include "zelutils/Export.h"

#include <vector>

namespace zel {

// Cuts the asset's timeline into slices of `seconds` (on whole seconds): a
// 12 s asset in slices of 5 gives 0-5, 5-10 and 10-12. A last piece of 1 s or
// less is dropped. Empty for a slice shorter than 1 s, a length or duration
// that is not finite, or an asset of unknown duration.
ZEL_API std::vector<media::MediaTimeRange> getTimeSlices(const media::Asset& asset, double seconds);

} // namespace zel
