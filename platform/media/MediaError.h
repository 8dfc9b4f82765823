#pragma once

#include "platform/foundation/Export.h"

#include <string>

namespace media {

// Why a media operation did not succeed.
struct PLATFORM_API MediaError {
    enum class Code {
        engineUnavailable,
        unreadableFile,
        unsupportedContent,
        invalidTimeRange,
        outputNotWritable,
        cancelled
    };

    Code code;
    std::string description;

    bool operator==(const MediaError&) const = default;
};

} // namespace media
