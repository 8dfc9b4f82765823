#pragma once

#include "platform/graphics/Image.h"
#include "platform/media/photos/ImageRequestOptions.h"
#include "platform/media/photos/PhotoAsset.h"

#include <atomic>
#include <cstdint>

namespace media {

// Hands out the pictures of photo-library assets. A synchronous request runs
// on the caller's thread and delivers there before it returns; any other
// delivers on the main queue. A remote asset reports its download progress
// (quarter by quarter) before the picture arrives.
//
//     media::ImageRequestOptions options{.isSynchronous = true,
//                                        .resizeMode = media::ImageRequestResizeMode::none};
//     media::ImageManager::defaultManager().requestImage(
//         asset, {1.0 * asset.pixelWidth, 1.0 * asset.pixelHeight}, media::ImageContentMode::aspectFit,
//         options, [](auto image, const auto& info) { /* ... */ });
class PLATFORM_API ImageManager {
public:
    // Tells one request from another.
    using RequestID = std::int32_t;
    // Gets the picture, or none with the reason in the info.
    using ResultHandler = std::function<void(std::optional<graphics::Image>, const ImageRequestInfo&)>;

    // The process's manager.
    static ImageManager& defaultManager();

    // Asks for the asset's picture fitted to or filling `targetSize`; the
    // handler gets it as the class says.
    RequestID requestImage(const PhotoAsset& asset, graphics::Size targetSize, ImageContentMode contentMode,
                           const ImageRequestOptions& options, ResultHandler resultHandler);

    ImageManager(const ImageManager&) = delete;
    ImageManager& operator=(const ImageManager&) = delete;

private:
    ImageManager() = default;
    static void fulfil(const PhotoAsset& asset, graphics::Size targetSize, ImageContentMode contentMode,
                       const ImageRequestOptions& options, const ResultHandler& resultHandler);

    std::atomic<RequestID> m_nextRequest{1};
};

} // namespace media
