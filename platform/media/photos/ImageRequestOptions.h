#pragma once

#include "platform/media/MediaError.h"

#include <functional>
#include <optional>

namespace media {

// Whether the picture fits inside the target size or fills it.
enum class ImageContentMode { aspectFit, aspectFill };

// none: the picture at its own size; fast and exact: scaled to the target size.
enum class ImageRequestResizeMode { none, fast, exact };

// The library holds only full-quality pictures, so every mode delivers one
// full-quality result.
enum class ImageRequestDeliveryMode { opportunistic, highQualityFormat, fastFormat };

// What comes with a result or a progress report.
struct ImageRequestInfo {
    // The picture is stored remotely and was not downloaded.
    bool isInCloud = false;
    // The request was cancelled.
    bool isCancelled = false;
    // Why no picture came, when none did.
    std::optional<MediaError> error;
};

// How a picture is requested.
struct ImageRequestOptions {
    // Blocks the request until its result has been handed over.
    bool isSynchronous = false;
    // Whether and how the picture is scaled to the target size.
    ImageRequestResizeMode resizeMode = ImageRequestResizeMode::fast;
    // The quality asked for; every mode gets full quality here.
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
