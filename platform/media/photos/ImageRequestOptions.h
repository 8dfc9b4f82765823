#pragma once

#include "platform/media/MediaError.h"

#include <functional>
#include <optional>

namespace media {

enum class ImageContentMode { aspectFit, aspectFill };

// none: the picture at its own size; fast and exact: scaled to the target size.
enum class ImageRequestResizeMode { none, fast, exact };

// The library holds only full-quality pictures, so every mode delivers one
// full-quality result.
enum class ImageRequestDeliveryMode { opportunistic, highQualityFormat, fastFormat };

// What comes with a result or a progress report.
struct ImageRequestInfo {
    bool isInCloud = false;
    bool isCancelled = false;
    std::optional<MediaError> error;
};

struct ImageRequestOptions {
    // Blocks the request until its result has been handed over.
    bool isSynchronous = false;
    ImageRequestResizeMode resizeMode = ImageRequestResizeMode::fast;
    ImageRequestDeliveryMode deliveryMode = ImageRequestDeliveryMode::opportunistic;
    // Without it, a picture stored remotely is not downloaded and no image comes.
    bool isNetworkAccessAllowed = false;
    // Called while a remote picture downloads, with a progress from 0 to 1;
    // setting `stop` cancels the request.
    std::function<void(double progress, const std::optional<MediaError>& error, bool& stop,
                       const ImageRequestInfo& info)>
        progressHandler;
};

} // namespace media
