#pragma once

#include "platform/media/Asset.h"
#include "platform/media/MediaError.h"

#include <expected>
#include <memory>
#include <mutex>

namespace media {

// A media file read with the media engine. Nothing is read until the
// duration is first asked for; the engine is loaded then.
//
//     auto clip = media::VideoAsset::create("clip.mp4");
//     double seconds = clip->duration().seconds(); // NaN when the file cannot be read
class PLATFORM_API VideoAsset final : public Asset {
public:
    // The clip in `file`; nothing is read yet, so a missing file shows only later.
    static std::shared_ptr<VideoAsset> create(std::filesystem::path file);

    MediaTime duration() const override;
    std::optional<std::filesystem::path> url() const override { return m_file; }
    // The duration, or why it could not be read.
    std::expected<MediaTime, MediaError> loadDuration() const;

private:
    explicit VideoAsset(std::filesystem::path file)
        : m_file(std::move(file)) {}

    std::filesystem::path m_file;
    mutable std::once_flag m_loaded;
    mutable std::expected<MediaTime, MediaError> m_duration = MediaTime::invalid();
};

} // namespace media
