#pragma once

#include "platform/media/Asset.h"
#include "platform/media/MediaError.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace media {

// Presets an export session can be made with.
inline constexpr const char* exportPresetHighestQuality = "ExportPresetHighestQuality";

// The container written.
enum class FileType { mpeg4, quickTimeMovie };

// Where an export stands; completed, failed and cancelled are final.
enum class ExportStatus { unknown, waiting, exporting, completed, failed, cancelled };

// Writes a copy of an asset, or of a time range of it, to a new file. The
// highest-quality preset keeps the media as it is: packets are copied without
// re-encoding. The output's time 0 is the range's start; the frames between the
// key frame before it and the start travel along, hidden by an edit list.
// The output file must not exist yet; a failed or cancelled export leaves none.
//
//     auto session = media::ExportSession::create(asset, media::exportPresetHighestQuality);
//     session->setOutputURL(file);
//     session->setOutputFileType(media::FileType::mpeg4);
//     session->exportAsynchronously([session] { /* session->status() */ });
class PLATFORM_API ExportSession : public std::enable_shared_from_this<ExportSession> {
public:
    // None for an unknown preset or an asset that lives in no file.
    static std::shared_ptr<ExportSession> create(std::shared_ptr<Asset> asset, const std::string& presetName);

    // Every session made from now on is handed to `observer` before create()
    // returns (none: stop observing), so a host can follow or cancel exports
    // that other code starts.
    static void observeCreatedSessions(std::function<void(const std::shared_ptr<ExportSession>&)> observer);

    // The file to write; it must not exist yet.
    void setOutputURL(std::filesystem::path file);
    // The file to write, once set.
    std::optional<std::filesystem::path> outputURL() const;
    // The container to write (MPEG-4 by default).
    void setOutputFileType(FileType type);
    // Without a range the whole asset is exported. A range that is not valid
    // (half of one, or one that ends before it starts) fails the export: it
    // is a caller's mistake, never a request for everything.
    void setTimeRange(MediaTimeRange range);
    // The range set, or an invalid one when none was.
    MediaTimeRange timeRange() const;

    // Exports on the export queue and calls `completion` there when done. The
    // session keeps itself alive until then. A second call does nothing.
    void exportAsynchronously(std::function<void()> completion);
    // Stops an export that has not finished, now or when it starts.
    void cancelExport();

    // Where the export stands; safe from any thread.
    ExportStatus status() const;
    // Why the export failed or was cancelled; none otherwise.
    std::optional<MediaError> error() const;

private:
    explicit ExportSession(std::shared_ptr<Asset> asset)
        : m_asset(std::move(asset)) {}
    void run();
    void finish(ExportStatus status, std::optional<MediaError> error);

    const std::shared_ptr<Asset> m_asset;
    mutable std::mutex m_mutex;
    std::optional<std::filesystem::path> m_output;
    FileType m_fileType = FileType::mpeg4;
    std::optional<MediaTimeRange> m_timeRange;
    ExportStatus m_status = ExportStatus::unknown;
    std::optional<MediaError> m_error;
    std::atomic<bool> m_cancelled{false};
};

} // namespace media
