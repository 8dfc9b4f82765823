#pragma once

#include "platform/media/MediaError.h"
#include "platform/media/ffmpeg/BackendInterface.h"

#include <expected>

namespace media {

// The media engine's module, opened beside this library on the first call and
// kept for the rest of the process.
std::expected<const PlatformMediaBackend*, MediaError> mediaEngine();

// A media error from what the module reported.
MediaError toMediaError(const PlatformMediaMessage& message);

} // namespace media
