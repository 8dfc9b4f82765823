#pragma once

#include "platform/foundation/Export.h"

#include <string>

namespace media {

// Why a media operation did not succeed.
struct PLATFORM_API MediaError {
    // What went wrong, for a caller to act on.
    enum class Code {
        engineUnavailable,
        unreadableFile,
        unsupportedContent,
        invalidTimeRange,
        outputNotWritable,
        cancelled
    };

    // What went wrong.
    Code code;
    // The same, for people, naming the file or the engine's reason.
    std::string description;

    // Same code and description.
    bool operator==(const MediaError&) const = default;
};

} // namespace media
