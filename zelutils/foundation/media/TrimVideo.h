#pragma once

#include "platform/media/Asset.h"
#include "zelutils/Export.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zel {

// Told whether the export succeeded and, when it did, the file written.
using TrimVideoCompletion = std::function<void(bool success, std::optional<std::filesystem::path> file)>;

// Exports the part of the asset from `startTime` to `endTime` as
// "<documents>/<name>.mp4" (the name may hold sub-folders, which are made),
// replacing an earlier file of that name. Returns at once; `completionHandler`
// runs on the export's thread with (true, file) or (false, none), and after
// the "exported at " line, or before the "failed " / "cancelled " line.
// A start or an end that is not a valid time fails the export like a range
// that ends before it starts: nothing is exported.
//
// A name that is absolute or holds ".." could lead out of the documents
// folder: it is refused at once with (false, none) and nothing is written.
// Without a documents folder or an export session nothing happens and the
// completion is not called.
ZEL_API void trimVideo(const std::shared_ptr<media::Asset>& asset, media::MediaTime startTime,
                       media::MediaTime endTime, const std::string& name,
                       TrimVideoCompletion completionHandler = {});

} // namespace zel
