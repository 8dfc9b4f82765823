#pragma once

#include "platform/media/MediaError.h"
#include "platform/media/ffmpeg/EngineInterface.h"

#include <expected>

namespace media {

// The media engine, opened beside this library on the first call and kept for
// the rest of the process (foundation::Engine); without it every call answers
// an engineUnavailable error and the process logs why once.
std::expected<const PlatformMediaBackend*, MediaError> mediaEngine();

// A media error from what the module reported.
MediaError toMediaError(const PlatformMediaMessage& message);

} // namespace media
