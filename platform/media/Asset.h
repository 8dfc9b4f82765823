#pragma once

#include "platform/media/MediaTime.h"

#include <filesystem>
#include <optional>

namespace media {

// Timed audiovisual media.
class PLATFORM_API Asset {
public:
    virtual ~Asset() = default;
    // Invalid when it cannot be known.
    virtual MediaTime duration() const = 0;
    // The file that holds the media, for assets that live in one.
    virtual std::optional<std::filesystem::path> url() const { return std::nullopt; }
};

} // namespace media
