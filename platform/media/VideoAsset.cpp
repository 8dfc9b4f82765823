/*
 * Reads a video file's duration through the media engine once per asset. The first loadDuration
 * call probes the file and stores the time or the error, and later calls return that stored
 * outcome.
 */
#include "platform/media/VideoAsset.h"

#include "platform/media/MediaEngine.h"

namespace media {

std::shared_ptr<VideoAsset> VideoAsset::create(std::filesystem::path file) {
    return std::shared_ptr<VideoAsset>(new VideoAsset(std::move(file)));
}

std::expected<MediaTime, MediaError> VideoAsset::loadDuration() const {
    std::call_once(m_loaded, [this] {
        auto engine = mediaEngine();
        if (!engine) {
            m_duration = std::unexpected(engine.error());
            return;
        }
        PlatformMediaProbe probe{};
        PlatformMediaMessage message{};
        if ((*engine)->probe(m_file.c_str(), &probe, &message) != 0)
            m_duration = std::unexpected(toMediaError(message));
        else
            m_duration = MediaTime::make(probe.durationValue, probe.durationTimescale);
    });
    return m_duration;
}

MediaTime VideoAsset::duration() const {
    // An engine or probe failure surfaces here as an invalid time.
    return loadDuration().value_or(MediaTime::invalid());
}

} // namespace media
