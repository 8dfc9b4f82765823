/*
 * Exports a time range of an asset to an MP4 file in the documents folder through an export
 * session. It first checks that the name cannot lead out of that folder and clears the output
 * path. The session's completion callback captures the session and maps its final status to the
 * caller's completion and a log line.
 */
#include "zelutils/foundation/media/TrimVideo.h"

#include "platform/foundation/files/FileManager.h"
#include "platform/foundation/process/StandardOutput.h"
#include "platform/media/ExportSession.h"

#include <algorithm>

namespace zel {
namespace {

namespace fs = std::filesystem;

// A name stays inside the folder it is joined onto: relative, no "..", no NUL.
bool staysInsideFolder(const std::string& name) {
    // Embedded NUL bytes are refused outright, before the name is parsed into path components.
    if (name.find('\0') != std::string::npos)
        return false;
    const fs::path path(name);
    if (path.has_root_path())
        return false;
    // Each component is checked on its own, so "a/../.." and "../b" are refused while "a..b"
    // passes.
    return std::ranges::none_of(path, [](const fs::path& component) { return component == ".."; });
}

std::string describe(const std::optional<media::MediaError>& error) {
    return error ? error->description : "nil";
}

} // namespace

void trimVideo(const std::shared_ptr<media::Asset>& asset, media::MediaTime startTime,
               media::MediaTime endTime, const std::string& name, TrimVideoCompletion completionHandler) {
    if (!staysInsideFolder(name)) {
        if (completionHandler)
            completionHandler(false, std::nullopt);
        return;
    }
    auto documents = foundation::FileManager::documentsDirectory();
    if (!documents)
        return;
    // The extension is appended before joining, so the name "clips/one" gives
    // documents/clips/one.mp4.
    const fs::path output = *documents / (name + ".mp4");

    // Makes the folders that lead to the output; the output itself is made as
    // a folder too and removed again at once, which also clears an older file.
    std::error_code error;
    // A failure to create the folders is only logged, and the export still goes ahead.
    fs::create_directories(output, error);
    if (error)
        foundation::printLine(fs::filesystem_error("cannot create directories", output, error).what());
    fs::remove(output, error);

    auto session = media::ExportSession::create(asset, media::exportPresetHighestQuality);
    if (!session)
        return;
    session->setOutputURL(output);
    session->setOutputFileType(media::FileType::mpeg4);
    session->setTimeRange(media::MediaTimeRange::fromStartToEnd(startTime, endTime));
    // The callback captures the session's shared pointer, so the session stays alive after this
    // function returns, until the export reports back.
    session->exportAsynchronously([session, output, completion = std::move(completionHandler)] {
        switch (session->status()) {
        case media::ExportStatus::completed:
            foundation::printLine("exported at " + output.string());
            if (completion)
                completion(true, output);
            break;
        case media::ExportStatus::failed:
            if (completion)
                completion(false, std::nullopt);
            foundation::printLine("failed " + describe(session->error()));
            break;
        case media::ExportStatus::cancelled:
            if (completion)
                completion(false, std::nullopt);
            foundation::printLine("cancelled " + describe(session->error()));
            break;
        // Any other status calls nothing and logs nothing.
        default:
            break;
        }
    });
}

} // namespace zel
