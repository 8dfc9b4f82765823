#pragma once

#include "platform/foundation/Export.h"

#include <cstdint>

namespace graphics {

// What one encoded bitmap image (PNG) may cost to decode. A few kilobytes of
// PNG can declare a picture of gigabytes; the drawing backend reads the
// declared size from the header and refuses a picture over the budget before
// it reserves a pixel, and reads no more of a file than the byte cap.
//
//     auto limits = graphics::imageDecodingLimits();
//     limits.maximumPixelCount = 12'000'000;
//     graphics::setImageDecodingLimits(limits);
struct PLATFORM_API ImageDecodingLimits {
    // A 48-megapixel phone camera's full-size photo (8064 x 6048) fits, with
    // room; decoded, that many pixels take 256 MB.
    std::uint64_t maximumPixelCount = 64'000'000;
    // The encoded bytes of one image, a file or data: a picture of the whole
    // pixel budget fits even as 8-bit RGBA stored without compression.
    std::uint64_t maximumByteCount = 256ULL * 1024 * 1024;

    // Same limits.
    bool operator==(const ImageDecodingLimits&) const = default;
};

// The limits every decode of the process applies; thread-safe.
PLATFORM_API ImageDecodingLimits imageDecodingLimits();
// Replaces the limits for every later decode.
PLATFORM_API void setImageDecodingLimits(const ImageDecodingLimits& limits);

} // namespace graphics
