/*
 * Serves photo-asset pictures. requestImage numbers each request and either runs fulfil on the
 * caller's thread or queues it on a serial background queue, with the handler wrapped to post the
 * result to the main queue. fulfil refuses remote assets without network access, reports download
 * progress in fixed steps that can stop the request, then reads the PNG file and scales it unless
 * resizing is off.
 */
#include "platform/media/photos/ImageManager.h"

#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/graphics/ImageRenderer.h"

#include <algorithm>
#include <cmath>

namespace media {
namespace {

// Progress goes out as 0.25, 0.5, 0.75 and 1.
constexpr int downloadSteps = 4;

foundation::DispatchQueue& requestQueue() {
    // One serial queue serves all asynchronous requests, so they are fulfilled one at a time in
    // the order made.
    static const auto queue = foundation::DispatchQueue::createSerial("media.image-requests");
    return *queue;
}

graphics::Image resized(const graphics::Image& image, graphics::Size target, ImageContentMode mode) {
    const double width = image.pixelWidth(), height = image.pixelHeight();
    if (target.width <= 0 || target.height <= 0 || width <= 0 || height <= 0)
        return image;
    // A 400×200 image into a 100×100 target gives fit 0.25, producing 100×50 with the whole
    // picture visible, and fill 0.5, producing 200×100 that covers the target.
    const double fit = std::min(target.width / width, target.height / height);
    const double fill = std::max(target.width / width, target.height / height);
    const double factor = mode == ImageContentMode::aspectFit ? fit : fill;
    // Each side is rounded and kept at least one pixel.
    const graphics::Size size{std::max(1.0, std::round(width * factor)),
                              std::max(1.0, std::round(height * factor))};
    return graphics::ImageRenderer(size).image([&](graphics::GraphicsContext& context) {
        image.draw(context, graphics::Rect{0, 0, size.width, size.height});
    });
}

} // namespace

ImageManager& ImageManager::defaultManager() {
    static ImageManager manager;
    return manager;
}

ImageManager::RequestID ImageManager::requestImage(const PhotoAsset& asset, graphics::Size targetSize,
                                                   ImageContentMode contentMode,
                                                   const ImageRequestOptions& options,
                                                   ResultHandler resultHandler) {
    const RequestID request = m_nextRequest++;
    if (options.isSynchronous) {
        fulfil(asset, targetSize, contentMode, options, resultHandler);
        return request;
    }
    // Captures by copy, since the asset, options and handler must outlive the caller's references.
    requestQueue().async([=] {
        fulfil(asset, targetSize, contentMode, options, [resultHandler](auto image, const auto& info) {
            foundation::DispatchQueue::main().async([=] {
                if (resultHandler)
                    resultHandler(image, info);
            });
        });
    });
    return request;
}

void ImageManager::fulfil(const PhotoAsset& asset, graphics::Size targetSize, ImageContentMode contentMode,
                          const ImageRequestOptions& options, const ResultHandler& resultHandler) {
    auto deliver = [&](std::optional<graphics::Image> image, ImageRequestInfo info) {
        if (resultHandler)
            resultHandler(std::move(image), info);
    };
    ImageRequestInfo info{.isInCloud = asset.isStoredRemotely};
    if (asset.isStoredRemotely) {
        if (!options.isNetworkAccessAllowed)
            return deliver(std::nullopt, info);
        for (int step = 1; step <= downloadSteps; ++step) {
            bool stop = false;
            if (options.progressHandler)
                options.progressHandler(static_cast<double>(step) / downloadSteps, std::nullopt, stop, info);
            // Any progress step that sets stop ends the request with no picture and isCancelled
            // set.
            if (stop) {
                info.isCancelled = true;
                return deliver(std::nullopt, info);
            }
        }
    }
    auto image = graphics::Image::readPNG(asset.file);
    if (!image) {
        info.error = MediaError{MediaError::Code::unreadableFile, image.error()};
        return deliver(std::nullopt, info);
    }
    if (options.resizeMode == ImageRequestResizeMode::none)
        return deliver(std::move(*image), info);
    // Both the fast and exact resize modes go through the same scaling.
    deliver(resized(*image, targetSize, contentMode), info);
}

} // namespace media
